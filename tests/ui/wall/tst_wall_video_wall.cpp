// The tab page of one wall: its canvas shows the wall, and its scene
// operations act on its own wall: "Save Scene" over a name in use stores the
// wall's windows there only after Yes, a new scene waits for the scene limit,
// renames and deletions reach the library and its refusals are shown.

#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "views/view_save_dlg.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_area.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_video_wall.h"
#include "when_open.h"
#include "widgets/line_edit_ex.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

namespace {

CServiceManager* wallPageSvc()
{
    return CServiceManager::GetInstance();
}

std::list<CVideoWallSceneInfo> wallPageScenes(qint64 wallId)
{
    std::list<CVideoWallSceneInfo> scenes;
    wallPageSvc()->VideoWallGetSceneList(wallId, scenes);
    return scenes;
}

qint64 wallPageSceneId(qint64 wallId, const std::string& name)
{
    for (const CVideoWallSceneInfo& s : wallPageScenes(wallId))
        if (s.strName == name)
            return s.lSceneId;
    return -1;
}

void wallPageNameDialog(WallSceneEdit* dlg, const QString& name)
{
    dlg->NameEdit()->clear();
    QTest::keyClicks(dlg->NameEdit(), name);
    dlg->OkButton()->click();
}

} // namespace

class TestWallVideoWall : public QObject
{
    Q_OBJECT
    QWidget host;
    CVideoWallInfo m_kv;
    CVideoWallInfo m_other;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"VideoWalls", 3}});
        QCOMPARE(wallPageSvc()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(wallPageSvc()->VideoWallGetList(walls), 0);
        auto kv = std::find_if(walls.begin(), walls.end(),
                               [](const CVideoWallInfo& w) { return w.nWallType == 1; });
        QVERIFY(kv != walls.end());
        m_kv = *kv;
        walls.erase(kv);
        auto other = std::find_if(walls.begin(), walls.end(),
                                  [](const CVideoWallInfo& w) { return w.nWallType != 2; });
        QVERIFY(other != walls.end());
        m_other = *other;
        host.resize(800, 600);
    }

    // The page reads the capability and shows the wall's current windows.
    void pageShowsItsWall()
    {
        CVideoWallScene current;
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, current), 0);
        if (current.listWnd.empty()) {
            CVideoWallSceneWndInfo wnd;
            wnd.rcPos = QRect(QPoint(0, 0), QPoint(10079, 10079));
            QCOMPARE(wallPageSvc()->VideoWallAddSceneWnd(m_kv.lWallId, wnd), 0);
            QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, current), 0);
        }
        WallVideoWall page(1, m_kv, true, &host);
        QCOMPARE(page.objectName(), QString("WallVideoWall"));
        QCOMPARE(page.Wall().lWallId, m_kv.lWallId);
        QVERIFY(page.Capability().nMaxScene > 0);
        QVERIFY(page.Canvas());
        QCOMPARE(page.Canvas()->nWorkMode, 1);
        QCOMPARE(page.Canvas()->Wall().lWallId, m_kv.lWallId);
        QCOMPARE(int(page.Canvas()->Windows().size()), int(current.listWnd.size()));
        QVERIFY(page.Canvas()->FindScreen(current.listWnd.front().nWndId));
    }

    // "Save As" with the name of a scene in use asks first: Yes stores the
    // wall's windows in that scene, No stores nothing and adds nothing.
    void saveOverANameInUse_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes overwrites") << true;
        QTest::newRow("no keeps the scene") << false;
    }
    void saveOverANameInUse()
    {
        QFETCH(bool, yes);
        const std::string name = yes ? "Night" : "Noon";
        CVideoWallSceneInfo scene;
        scene.lWallId = m_kv.lWallId;
        scene.strName = name;
        QCOMPARE(wallPageSvc()->VideoWallAddScene(m_kv.lWallId, scene), 0);
        CVideoWallScene current;
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, current), 0);
        QVERIFY(!current.listWnd.empty());
        const size_t before = wallPageScenes(m_kv.lWallId).size();

        WallVideoWall page(1, m_kv, true, &host);
        {
            HalvernTest::MessageAnswerer answer(yes ? HalvernTest::MessageAnswerer::First
                                                    : HalvernTest::MessageAnswerer::Second);
            HalvernTest::WhenOpen<ViewSaveDlg> dialog([&](ViewSaveDlg* dlg) {
                dlg->btnSaveAs->click();
                dlg->oViewName->setText(QString::fromStdString(name));
                dlg->btnOK->click();
            });
            page.SaveScene();
            QVERIFY(dialog.opened);
            QCOMPARE(answer.texts,
                     QStringList{"This scene name is already in use. Overwrite the scene?"});
        }
        QCOMPARE(wallPageScenes(m_kv.lWallId).size(), before);
        // What the scene holds shows once the wall switches to it.
        QCOMPARE(wallPageSvc()->VideoWallEnableScene(m_kv.lWallId, scene.lSceneId), 0);
        CVideoWallScene shown;
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, shown), 0);
        QCOMPARE(shown.listWnd.size(), yes ? current.listWnd.size() : size_t(0));
        if (yes)
            QCOMPARE(shown.listWnd.front().rcPos, current.listWnd.front().rcPos);
    }

    // With a scene current the dialog offers to save into it; an operator who
    // clicks into the name and types a new one makes a new scene, by mouse
    // and Enter or by "Save As" and OK, and the current scene keeps what it
    // held.
    void saveWithANewNameTypedMakesANewScene_data()
    {
        QTest::addColumn<bool>("byRadio");
        QTest::newRow("click into the name, Enter") << false;
        QTest::newRow("Save As, then OK") << true;
    }
    void saveWithANewNameTypedMakesANewScene()
    {
        QFETCH(bool, byRadio);
        const std::string kept = byRadio ? "Kept B" : "Kept A";
        const std::string typed = byRadio ? "Typed B" : "Typed A";
        CVideoWallSceneInfo current;
        current.lWallId = m_kv.lWallId;
        current.strName = kept;
        QCOMPARE(wallPageSvc()->VideoWallAddScene(m_kv.lWallId, current), 0);
        QCOMPARE(wallPageSvc()->VideoWallSaveScene(m_kv.lWallId, current.lSceneId), 0);
        CVideoWallSceneInfo shownBefore;
        QCOMPARE(wallPageSvc()->VideoWallGetCurSceneInfo(m_kv.lWallId, shownBefore), 0);
        QCOMPARE(shownBefore.lSceneId, current.lSceneId);
        const size_t before = wallPageScenes(m_kv.lWallId).size();
        // The wall changes after the save: the new scene takes the change,
        // the current one keeps its single window less.
        CVideoWallSceneWndInfo wnd;
        wnd.rcPos = QRect(QPoint(0, 0), QPoint(5039, 5039));
        QCOMPARE(wallPageSvc()->VideoWallAddSceneWnd(m_kv.lWallId, wnd), 0);
        CVideoWallScene wall;
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, wall), 0);

        WallVideoWall page(1, m_kv, true, &host);
        bool offeredSave = false;
        bool picked = false;
        HalvernTest::WhenOpen<ViewSaveDlg> dialog([&](ViewSaveDlg* dlg) {
            offeredSave = dlg->btnSave->isChecked()
                          && dlg->btnSave->text()
                                 == QStringLiteral("Save (%1)").arg(QString::fromStdString(kept));
            if (byRadio)
                QTest::mouseClick(dlg->btnSaveAs, Qt::LeftButton, {},
                                  QPoint(8, dlg->btnSaveAs->height() / 2));
            else
                QTest::mouseClick(dlg->oViewName, Qt::LeftButton);
            picked = dlg->btnSaveAs->isChecked() && dlg->oViewName->isEnabled();
            if (!picked) {
                dlg->btnCancel->click();
                return;
            }
            QTest::keyClicks(dlg->oViewName, QString::fromStdString(typed));
            if (byRadio)
                QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
            else
                QTest::keyClick(dlg->oViewName, Qt::Key_Return);
        });
        page.SaveScene();
        QVERIFY(dialog.opened);
        QVERIFY(offeredSave);
        QVERIFY(picked);
        QCOMPARE(wallPageScenes(m_kv.lWallId).size(), before + 1);
        const qint64 added = wallPageSceneId(m_kv.lWallId, typed);
        QVERIFY(added > 0 && added != current.lSceneId);
        // Each scene shows what it holds once the wall switches to it.
        CVideoWallScene shown;
        QCOMPARE(wallPageSvc()->VideoWallEnableScene(m_kv.lWallId, added), 0);
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, shown), 0);
        QCOMPARE(shown.listWnd.size(), wall.listWnd.size());
        QCOMPARE(wallPageSvc()->VideoWallEnableScene(m_kv.lWallId, current.lSceneId), 0);
        QCOMPARE(wallPageSvc()->VideoWallGetCurScene(m_kv.lWallId, m_kv.nWallType, shown), 0);
        QCOMPARE(shown.listWnd.size(), wall.listWnd.size() - 1);
    }

    // A new scene at the limit shows the refusal without a dialog; below it
    // the dialog adds an empty scene to the page's own wall.
    void addSceneUpToTheLimit_data()
    {
        QTest::addColumn<int>("belowLimit");
        QTest::addColumn<bool>("opens");
        QTest::newRow("at the limit") << 0 << false;
        QTest::newRow("one below") << 1 << true;
    }
    void addSceneUpToTheLimit()
    {
        QFETCH(int, belowLimit);
        QFETCH(bool, opens);
        HalvernTest::PopCollector pops(&host);
        WallVideoWall page(1, m_other, true, &host);
        const QString name = QStringLiteral("Added %1").arg(belowLimit);
        const size_t kvScenes = wallPageScenes(m_kv.lWallId).size();
        HalvernTest::WhenOpen<WallSceneEdit> dialog(
            [&](WallSceneEdit* dlg) { wallPageNameDialog(dlg, name); });
        page.AddScene(page.Capability().nMaxScene - belowLimit);
        QCOMPARE(dialog.opened, opens);
        QCOMPARE(wallPageSceneId(m_other.lWallId, name.toStdString()) > 0, opens);
        QCOMPARE(wallPageScenes(m_kv.lWallId).size(), kvScenes);
        if (!opens)
            QCOMPARE(pops.all(), QStringList{"No more scenes allowed."});
    }

    // Rename and delete act on the page's wall; a refused rename is shown.
    void renameAndDelete()
    {
        CVideoWallSceneInfo scene;
        scene.lWallId = m_other.lWallId;
        scene.strName = "Hall";
        QCOMPARE(wallPageSvc()->VideoWallAddScene(m_other.lWallId, scene), 0);
        WallVideoWall page(1, m_other, true, &host);

        QString shown;
        {
            HalvernTest::WhenOpen<WallSceneEdit> dialog([&](WallSceneEdit* dlg) {
                shown = dlg->GetSceneName();
                wallPageNameDialog(dlg, "Lobby");
            });
            page.EditScene(scene.lSceneId);
        }
        QCOMPARE(shown, QString("Hall"));
        QCOMPARE(wallPageSceneId(m_other.lWallId, "Lobby"), scene.lSceneId);

        page.DelScene(scene.lSceneId);
        QCOMPARE(wallPageSceneId(m_other.lWallId, "Lobby"), qint64(-1));

        HalvernTest::PopCollector pops(&host);
        {
            HalvernTest::WhenOpen<WallSceneEdit> dialog(
                [&](WallSceneEdit* dlg) { wallPageNameDialog(dlg, "Gone"); });
            page.EditScene(scene.lSceneId);
        }
        QCOMPARE(pops.all().size(), 1);
        QVERIFY(!pops.all().first().isEmpty());
        QCOMPARE(wallPageSceneId(m_other.lWallId, "Gone"), qint64(-1));
    }

    // The wall area's pages are the walls' pages; its selected pane asks for
    // a window first when told to.
    void areaFindsPagesAndTheSelectedPane()
    {
        WallArea area(&host);
        area.nWorkMode = 1;
        WallVideoWall* kv = area.AddWall(m_kv, true);
        WallVideoWall* other = area.AddWall(m_other, true);
        QCOMPARE(area.WallCount(), 2);
        QCOMPARE(area.GetWall(m_other.lWallId), other);
        QCOMPARE(area.GetCurWall(), kv);
        QCOMPARE(area.GetCurScene(), kv->Canvas());
        QCOMPARE(kv->Canvas()->nWorkMode, 1);

        HalvernTest::PopCollector pops(&host);
        kv->Canvas()->ClearSelection();
        QCOMPARE(area.GetCurPane(false), nullptr);
        QCOMPARE(pops.total(), 0);
        QCOMPARE(area.GetCurPane(true), nullptr);
        QCOMPARE(pops.all(), QStringList{"Please select a window."});

        // A window opened on the wall shows once the area takes the wall's
        // record again: the page reloads the current scene.
        CVideoWallSceneWndInfo wnd;
        wnd.rcPos = QRect(QPoint(0, 0), QPoint(10079, 10079));
        QCOMPARE(wallPageSvc()->VideoWallAddSceneWnd(m_kv.lWallId, wnd), 0);
        QVERIFY(!kv->Canvas()->FindScreen(wnd.nWndId));
        area.UpdateWall(m_kv);
        QVERIFY(kv->Canvas()->FindScreen(wnd.nWndId));
        WallScreen* window = kv->Canvas()->FindScreen(wnd.nWndId);
        kv->Canvas()->SelectPane(window->WndId(), 0);
        QCOMPARE(area.GetCurScreen(), window);
        QCOMPARE(area.GetCurPane(true), window->Pane(0));
        QCOMPARE(pops.all().size(), 1);

        area.SelectWall(m_other);
        QCOMPARE(area.GetCurWall(), other);
        area.RemoveWall(m_other.lWallId);
        QCOMPARE(area.GetWall(m_other.lWallId), nullptr);
        QCOMPARE(area.WallCount(), 1);
    }

    // There is one alarm window for all walls: marking a window on one wall
    // takes the mark off the other wall's window.
    void oneAlarmWindowAcrossTheWalls()
    {
        WallArea area(&host);
        area.nWorkMode = 1;
        QList<WallScreen*> windows;
        for (const CVideoWallInfo& wall : {m_kv, m_other}) {
            WallVideoWall* page = area.AddWall(wall, true);
            CVideoWallSceneWndInfo wnd;
            wnd.rcPos = QRect(QPoint(0, 0), QPoint(5039, 5039));
            QCOMPARE(wallPageSvc()->VideoWallAddSceneWnd(wall.lWallId, wnd), 0);
            area.UpdateWall(wall);
            WallScreen* window = page->Canvas()->FindScreen(wnd.nWndId);
            QVERIFY(window);
            windows << window;
        }
        windows[0]->Pane(0)->ActionSetAlarm()->trigger();
        QVERIFY(windows[0]->IsAlarmWindow());
        windows[1]->Pane(0)->ActionSetAlarm()->trigger();
        QVERIFY(windows[1]->IsAlarmWindow());
        QVERIFY(!windows[0]->IsAlarmWindow());
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->wnd.lWallId, m_other.lWallId);
        QCOMPARE(ini->wnd.lWndId, (long long)windows[1]->WndId());
        windows[1]->Pane(0)->ActionCancelAlarm()->trigger();
        QVERIFY(!windows[1]->IsAlarmWindow());
    }
};

HALVERN_TEST_MAIN(TestWallVideoWall)
#include "tst_wall_video_wall.moc"
