// The "Operation" tab of the video wall page: every wall with its button and
// canvas, the wall buttons switching the canvas and the control panel, the
// library's wall events adding and removing walls, the pane the control
// panel clears, and the limits on adding walls.

#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

CServiceManager* mgr()
{
    return CServiceManager::GetInstance();
}

} // namespace

class TestWallOperateForm : public QObject
{
    Q_OBJECT
    QWidget host;
    std::list<CVideoWallInfo> m_walls;
    qint64 m_cam1 = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(mgr()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(mgr()->VideoWallGetList(m_walls), 0);
        QCOMPARE(int(m_walls.size()), 3);
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        host.resize(1400, 900);
    }

    void pageShowsEveryWallAndSwitchesByButton()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.resize(1400, 900);
        page.RefreshPage();
        QCOMPARE(page.Tabs()->tabText(0), QString("Operation"));
        QCOMPARE(page.Tabs()->widget(0), operate);
        QCOMPARE(operate->Area()->WallCount(), 3);
        QVERIFY(operate->AddWallPanel()->isHidden());
        QCOMPARE(operate->CurWallId(), m_walls.front().lWallId);

        const CVideoWallInfo kv = *std::next(m_walls.begin());
        WallAddWallBtn* button = operate->WallButton(kv.lWallId);
        QVERIFY(button);
        button->TextButton()->click();
        QCOMPARE(operate->CurWallId(), kv.lWallId);
        QCOMPARE(operate->Area()->GetCurWall()->Wall().lWallId, kv.lWallId);
        QVERIFY(button->IsSelected());
        QVERIFY(!operate->WallButton(m_walls.front().lWallId)->IsSelected());
        QVERIFY(operate->CtrlPanel()->isEnabled());

        // A pane played from elsewhere shows on the canvas after the event;
        // the control panel's "Clear Pane" stops it on the decoder.
        WallScene* canvas = operate->Area()->GetCurWall();
        const int wnd = canvas->Windows().first()->WndId();
        CVideoWallLiveParam p;
        p.lWallId = kv.lWallId;
        p.nWndId = wnd;
        p.nSubWndId = 0;
        p.lChnId = m_cam1;
        QCOMPARE(mgr()->VideoWallRealPlay(p), 0);
        QTRY_COMPARE(operate->Area()->GetCurWall()->Windows().first()->Pane(0)->Channel(), m_cam1);
        canvas = operate->Area()->GetCurWall();
        canvas->SelectPane(wnd, 0);
        QVERIFY(operate->CtrlPanel()->btnClearPane->isEnabled());
        operate->CtrlPanel()->btnClearPane->click();
        CVideoWallScene scene;
        QCOMPARE(mgr()->VideoWallGetCurScene(kv.lWallId, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(scene.listWnd.front().mapSubWnd[0].lChnId, 0LL);
    }

    void wallEventsAddAndRemoveWalls()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        CVideoWallInfo card = m_walls.back();
        QCOMPARE(card.nWallType, int(VIDEO_WALL_CARD));

        // A third card wall is refused before any dialog opens.
        HalvernTest::PopCollector pops(&host);
        CVideoWallInfo second = card;
        second.lWallId = -1;
        second.strName = "Card 2";
        second.mapBind.clear();
        QCOMPARE(mgr()->VideoWallAddWall(second), 0);
        {
            QTRY_COMPARE(operate->Area()->WallCount(), 4);
            operate->OnAddWallCard();
            QCOMPARE(pops.all(), QStringList{"No more decoding card video walls allowed."});
            std::list<CBatchTaskResult> items(1);
            items.front().lId = second.lWallId;
            QCOMPARE(mgr()->VideoWallDelWall(items), 0);
            QTRY_COMPARE(operate->Area()->WallCount(), 3);
            QVERIFY(!operate->WallButton(second.lWallId));
        }

        std::list<CBatchTaskResult> items(1);
        items.front().lId = card.lWallId;
        QCOMPARE(mgr()->VideoWallDelWall(items), 0);
        QTRY_COMPARE(operate->Area()->WallCount(), 2);
        QVERIFY(!operate->Area()->GetWall(card.lWallId));
    }

    void cleanupTestCase()
    {
        mgr()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallOperateForm)
#include "tst_wall_operate_form.moc"
