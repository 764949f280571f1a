// Pictures of the "Screen Control" page (the KV wall's screens beside the
// power control of its screens), of the wall dialog editing the KV wall, of
// the LED wall information dialog and of the operation page with the KV wall
// split 2 x 2 and playing, of its control panel on the window and LED tabs,
// of the LED configuration dialog, in the White and in the Black skin, the skin applied the way the client
// applies it. The pictures go to HALVERN_SCREENSHOT_DIR when it is set
// (scripts/screenshot.sh sets it and runs this under a virtual display), else
// to the test's own data folder.

#include "app/single_application.h"
#include "library_under_test.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_config_dlg.h"
#include "wall/wall_config_form.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_info.h"
#include "wall/wall_led_info.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"
#include "widgets/line_edit_ex.h"

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

class TestWallScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
        w.close();
    }

public:
    explicit TestWallScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"VideoWalls", 3}, {"Cameras", 4}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                kvWall = w;
        QVERIFY(kvWall.lWallId > 0);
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
            WallConfigForm page;
            page.resize(1280, 700);
            page.RefreshPage();
            QCOMPARE(page.WallTabs()->count(), 1);
            save(page, QStringLiteral("screen_control_%1.png").arg(name));
        }
        {
            WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, kvWall.lWallId);
            QCOMPARE(dlg.NameEdit()->text(), QString::fromStdString(kvWall.strName));
            save(dlg, QStringLiteral("wall_config_%1.png").arg(name));
        }
        {
            CADUCapability cap;
            QCOMPARE(lib()->VideoWallGetCap(kvWall, cap), 0);
            CVideoWallInfo led = kvWall;
            led.bSmallPitchLed = 1;
            led.nLedWidth = 1920;
            led.nLedHeight = 1080;
            WallInfo dlg(led, cap);
            save(dlg, QStringLiteral("wall_info_%1.png").arg(name));
        }
        {
            auto* operate = new WallOperateForm;
            WallForm page(operate);
            page.resize(1280, 800);
            page.RefreshPage();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            operate->WallButton(kvWall.lWallId)->TextButton()->click();
            WallScene* canvas = operate->Area()->GetCurScene();
            QVERIFY(canvas);
            canvas->SplitByLayout(3);
            QCOMPARE(canvas->Windows().size(), 4);
            const QList<long long> cameras = HalvernTest::onlineCameras(4);
            for (int i = 0; i < canvas->Windows().size() && i < cameras.size(); ++i) {
                CVideoWallLiveParam p;
                p.lWallId = kvWall.lWallId;
                p.nWndId = canvas->Windows().at(i)->WndId();
                p.lChnId = cameras.at(i);
                QCOMPARE(lib()->VideoWallRealPlay(p), 0);
            }
            QTRY_VERIFY(operate->Area()->GetCurScene()->Windows().first()->Pane(0)->Channel() > 0);
            // The panes show what the decoder decodes in them; the canvas is
            // rebuilt meanwhile as the library reports its panes.
            const auto shows = [operate](int i) {
                WallScene* c = operate->Area()->GetCurScene();
                WallScreen* w = c ? c->Windows().value(i) : nullptr;
                return w && w->Pane(0)
                       && HalvernTest::readPictureStrip(w->Pane(0)->VideoArea()->grab().toImage())
                              .valid;
            };
            for (int i = 0; i < 4; ++i)
                QTRY_VERIFY_WITH_TIMEOUT(shows(i), 5000);
            canvas = operate->Area()->GetCurScene();
            canvas->SelectPane(canvas->Windows().first()->WndId(), 0);
            WallCtrlPanel* panel = operate->CtrlPanel();
            QVERIFY(!HalvernTest::saveScreenshot(
                         *panel, outDir, QStringLiteral("wall_ctrl_window_%1.png").arg(name))
                         .isNull());
            panel->btnLED->click();
            QVERIFY(!HalvernTest::saveScreenshot(*panel, outDir,
                                                 QStringLiteral("wall_ctrl_led_%1.png").arg(name))
                         .isNull());
            panel->btnWindow->click();
            save(page, QStringLiteral("wall_operate_%1.png").arg(name));
        }
        {
            CADUCapability cap;
            QCOMPARE(lib()->VideoWallGetCap(kvWall, cap), 0);
            WallLedInfo dlg;
            CVideoWallLEDBean led;
            led.strText = "Welcome";
            led.rcArea = QRect(0, 0, 30240, 5040);
            int w = 5760;
            int h = 2160;
            connect(&dlg, &WallLedInfo::convert_pos_2_pixel,
                    [](const QRect&, QRect& px) { px = QRect(QPoint(0, 0), QPoint(5760, 540)); });
            dlg.SetLedInfo(kvWall.lWallId, led, cap, &w, &h);
            save(dlg, QStringLiteral("wall_led_info_%1.png").arg(name));
        }
    }

private:
    CVideoWallInfo kvWall;
};

HALVERN_SCREENSHOT_MAIN(TestWallScreenshot)
#include "tst_wall_screenshot.moc"
