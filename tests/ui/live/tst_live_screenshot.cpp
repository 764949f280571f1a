// Pictures of the live-view page playing a saved four-window view, once with
// each of its side panels (views, sequence resources, video channels, view
// sequence plans), and of the view sequence plan editor, in the White and in
// the Black skin, the skin applied the way the client applies it. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own data
// folder.

#include "app/single_application.h"
#include "library_events.h"
#include "library_under_test.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"

#include "live/live_form.h"
#include "live/view_plan_panel.h"
#include "panels/live_video_chn_panel.h"
#include "panels/view_panel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "views/patrol_panel.h"
#include "views/patrol_plan_dlg.h"
#include "widgets/treemodel.h"

#include <QDir>
#include <QStackedWidget>
#include <QtTest>

using HalvernTest::lib;

class TestLiveScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    void save(QWidget& w, const QString& name, int skin)
    {
        const QString file = name + QLatin1Char('_') + HalvernTest::skinName(skin)
                             + QStringLiteral(".png");
        const QImage picture = HalvernTest::saveScreenshot(w, outDir, file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        if (skin == 1) {
            const QString band = HalvernTest::lightBand(picture);
            QVERIFY2(band.isEmpty(), qPrintable(name + QStringLiteral(": ") + band));
        }
    }

public:
    explicit TestLiveScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        // The main window offers the plan editor to the plan panels.
        ViewPlanPanel::SetPlanEditor(
            [](QWidget*, const CPatrolPlanInfo*, CPatrolPlanInfo&) { return false; });
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        QList<CHN_ID> channels;
        QList<bool> online;
        for (long long dev : devices) {
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
            for (const CChannelBean& c : chans) {
                channels << c.chnId;
                online << SvcIsOnlineStatus(c.stateCode);
            }
        }
        QVERIFY(channels.size() >= 4);
        CPatrolBean patrol;
        patrol.name = "Entrance round";
        for (int i = 0; i < 4; ++i) {
            CPatrolRes r;
            r.chnId = channels[i];
            patrol.resList.push_back(r);
        }
        QCOMPARE(lib()->PatrolAddElement(patrol), 0);
        view.name = "Lobby";
        view.layout = 3;
        for (int i = 0; i < 4; ++i) {
            view.resources[i].chnId = channels[i];
            viewOnline << online[i];
        }
        QCOMPARE(lib()->ViewAddElement(view), 0);
        plan.name = "Night rounds";
        plan.timer.itemIds = {view.id, 2};
        QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
        CPatrolPlanInfo day;
        day.name = "Day shift";
        day.selectMode = 1;
        for (long long id : {1LL, view.id}) {
            CPatrolTimeTableInfo e;
            e.itemId = id;
            e.startTime = id == 1 ? "08:00:00" : "18:00:00";
            day.timeTable.entries.push_back(e);
        }
        QCOMPARE(lib()->ViewPlanAddElement(day), 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data()
    {
        QTest::addColumn<int>("skin");
        QTest::newRow("White") << 0;
        QTest::newRow("Black") << 1;
    }
    void shots()
    {
        QFETCH(int, skin);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        {
            LiveForm page(0);
            page.resize(1280, 720);
            page.RefreshPage();
            HalvernTest::deliverLibraryEvents();
            // Shown first: the library draws only into panes on screen.
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.OnPlayView(view);
            // The view's panes of online cameras show their first pictures.
            for (int i = 0; i < 4; ++i)
                if (viewOnline[i])
                    QTRY_VERIFY_WITH_TIMEOUT(
                        HalvernTest::showsPicture(page.VideoGrid()->Pane(i)->GetHwnd()), 60000);
            const struct
            {
                QWidget* panel;
                const char* name;
            } panels[] = {{page.Views(), "live_views"},
                          {page.Patrols(), "live_sequences"},
                          {page.ChannelTree(), "live_channels"}};
            for (const auto& p : panels) {
                page.Stack()->setCurrentWidget(p.panel);
                save(page, QLatin1String(p.name), skin);
            }
            // The plan panel with a plan playing on the screen.
            ViewPlanPanel* plans = page.ViewPlans();
            page.Stack()->setCurrentWidget(plans);
            HalvernTest::deliverLibraryEvents();
            plans->on_pushTreeItemButton(
                0, plans->Model()->FindIndexById(int(plan.id), TREE_NODE_VIEW_PLAN));
            QTRY_VERIFY(!page.TitleLine()->isHidden());
            save(page, QStringLiteral("live_view_plans"), skin);
            QVERIFY(plans->StopRunningPlan());
        }
        {
            PatrolPlanDlg dlg(&plan, -1, nullptr, 1, false);
            save(dlg, QStringLiteral("view_plan_editor"), skin);
        }
    }

private:
    CViewBean view;
    QList<bool> viewOnline; // of the view's four cameras
    CPatrolPlanInfo plan;
};

HALVERN_SCREENSHOT_MAIN(TestLiveScreenshot)
#include "tst_live_screenshot.moc"
