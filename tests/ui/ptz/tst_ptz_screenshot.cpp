// Pictures of the PTZ panels and dialogs in the White and in the Black skin,
// the skin applied the way the client applies it: the floating panel
// collapsed and expanded, the docked panel collapsed and expanded, the patrol
// route editor with two points, the new-preset dialog and the auto guard
// dialog, bound to a simulated PTZ camera. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh), else to the
// test's own data folder.

#include "app/single_application.h"
#include "library_events.h"
#include "library_under_test.h"
#include "ptz/live_add_preset.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/patrol_point_table.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "video/live_patrol_route.h"
#include "widgets/line_edit_ex.h"

#include <QDir>
#include <QtTest>

using HalvernTest::lib;

class TestPtzScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    CHN_ID ptz = -1;
    int paneStandIn = 0; // the panels only pass the handle on
    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
    }

public:
    explicit TestPtzScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite(
            {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        ptz = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(ptz > 0);
        const char* names[] = {"Gate", "Dock", "Yard"};
        for (int id = 1; id <= 3; ++id) {
            CResourceBean p;
            p.id = id;
            p.name = names[id - 1];
            QCOMPARE(lib()->PtzSetPreset(ptz, p), 0);
        }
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
            VideoPtz panel;
            panel.SetInfo(QStringLiteral("Window1"), ptz, 0, &paneStandIn);
            panel.on_btnHidePtz_clicked();
            save(panel, QStringLiteral("ptz_floating_%1.png").arg(name));
            panel.on_btnShowPtz_clicked();
            panel.on_btnPreset_clicked();
            save(panel, QStringLiteral("ptz_floating_expanded_%1.png").arg(name));
        }
        {
            VideoPtzFixed panel;
            panel.slotSetInfo(QStringLiteral("Window1"), ptz, 0, &paneStandIn);
            panel.slotBtnHidePtzClicked();
            save(panel, QStringLiteral("ptz_docked_%1.png").arg(name));
            panel.slotBtnShowPtzClicked();
            save(panel, QStringLiteral("ptz_docked_expanded_%1.png").arg(name));
        }
        {
            LivePatrolRoute editor;
            editor.chnId = ptz;
            editor.InitData();
            QTRY_VERIFY(editor.Points()->PresetsKnown());
            editor.NumberEdit()->setText(QStringLiteral("2"));
            editor.NameEdit()->setText(QStringLiteral("Perimeter"));
            editor.Points()->AddRow();
            editor.Points()->AddRow();
            editor.Points()->Row(0)->SelectPreset(1);
            editor.Points()->Row(1)->SelectPreset(3);
            save(editor, QStringLiteral("ptz_patrol_route_%1.png").arg(name));
        }
        {
            LiveAddPreset dlg;
            save(dlg, QStringLiteral("ptz_add_preset_%1.png").arg(name));
        }
        {
            LiveWatchDlg dlg(ptz, nullptr);
            dlg.Init();
            save(dlg, QStringLiteral("ptz_auto_guard_%1.png").arg(name));
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestPtzScreenshot)
#include "tst_ptz_screenshot.moc"
