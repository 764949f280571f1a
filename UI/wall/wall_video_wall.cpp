/*
 * Hosts one wall's canvas and carries out its scene operations through the service manager.
 * SetWall is the single entry for a wall record: it reads the capability, stores both and makes
 * the canvas reload. The scene operations take the wall id from the stored record, run their
 * dialog first and call the library only after it was accepted; Succeeded turns a failure code
 * into a pop-up.
 */
#include "wall/wall_video_wall.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "views/view_save_dlg.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"

#include "service_manager.h"

#include <QVBoxLayout>

#include <algorithm>
#include <list>

WallVideoWall::WallVideoWall(int canvasMode, const CVideoWallInfo& wall, bool followCurrentScene,
                             QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallVideoWall"));
    resize(400, 300);
    setWindowTitle(QString());
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_canvas = new WallScene(followCurrentScene, nullptr);
    // The mode is set before SetWall, because SetWall already makes the canvas load its scene.
    m_canvas->nWorkMode = canvasMode;
    SetWall(wall);
    box->addWidget(m_canvas);
}

WallVideoWall::~WallVideoWall()
{
    // The layout made the canvas a child of this page. Deleting it here destroys it while the
    // page's members still exist, and Qt then removes it from the children, so it is not deleted
    // twice.
    delete m_canvas;
}

bool WallVideoWall::Succeeded(int rc)
{
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
    return rc == 0;
}

void WallVideoWall::SetWall(const CVideoWallInfo& wall)
{
    CVideoWallInfo copy = wall;
    CADUCapability cap;
    // A failed read leaves the defaults: the canvas still shows the wall.
    CServiceManager::GetInstance()->VideoWallGetCap(copy, cap);
    // The copy is stored after the capability call, so the page and the canvas hold the same
    // record, including anything the call may have changed in it.
    m_wall = copy;
    m_capability = cap;
    m_canvas->SetWall(copy, cap);
    m_canvas->RefreshScene();
}

void WallVideoWall::RefreshPaneStatus()
{
    m_canvas->RefreshPaneStatus();
}

void WallVideoWall::SaveScene()
{
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    const qint64 wallId = m_wall.lWallId;
    CVideoWallSceneInfo current;
    svcMgr->VideoWallGetCurSceneInfo(wallId, current);
    ViewSaveDlg dlg(this);
    dlg.SetTitle(tr("Save Scene"));
    dlg.SetView(current.lSceneId, QString::fromUtf8(current.strName.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The current scene is the target unless a new name was entered. If scene 3 is current and the
    // name entered belongs to scene 7, the target becomes 7 once the operator agrees; an unknown
    // name is added first.
    qint64 target = current.lSceneId;
    QString name;
    if (dlg.GetNewName(name)) {
        const std::string bytes = name.toUtf8().toStdString();
        std::list<CVideoWallSceneInfo> scenes;
        svcMgr->VideoWallGetSceneList(wallId, scenes);
        // Names are compared byte for byte: another letter case is another scene.
        auto same = std::find_if(scenes.begin(), scenes.end(),
                                 [&](const CVideoWallSceneInfo& s) { return s.strName == bytes; });
        if (same != scenes.end()) {
            if (MyMessagBox::ShowMessage(
                    1, tr("This scene name is already in use. Overwrite the scene?"))
                != 1)
                return;
            target = same->lSceneId;
        } else {
            CVideoWallSceneInfo scene;
            scene.lWallId = wallId;
            scene.strName = bytes;
            if (!Succeeded(svcMgr->VideoWallAddScene(wallId, scene)))
                return;
            // The id is taken from the record passed to VideoWallAddScene, so it can be read only
            // after that call has succeeded.
            target = scene.lSceneId;
        }
    }
    Succeeded(svcMgr->VideoWallSaveScene(wallId, target));
}

void WallVideoWall::AddScene(int sceneCount)
{
    // Checked before the dialog opens, so no name is typed in vain: with a limit of 16, a count of
    // 15 passes and 16 is refused.
    if (m_capability.nMaxScene <= sceneCount) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more scenes allowed.")));
        return;
    }
    WallSceneEdit dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CVideoWallSceneInfo scene;
    scene.lWallId = m_wall.lWallId;
    scene.strName = dlg.GetSceneName().toStdString();
    Succeeded(CServiceManager::GetInstance()->VideoWallAddScene(m_wall.lWallId, scene));
}

void WallVideoWall::EditScene(COMMON_ID sceneId)
{
    CVideoWallSceneInfo scene;
    CServiceManager::GetInstance()->VideoWallGetSceneInfo(m_wall.lWallId, sceneId, scene);
    WallSceneEdit dlg(this);
    dlg.SetSceneName(QString::fromStdString(scene.strName));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Set again from the argument, so the rename addresses the requested scene whatever the read
    // above left in the record.
    scene.lSceneId = sceneId;
    scene.strName = dlg.GetSceneName().toStdString();
    Succeeded(CServiceManager::GetInstance()->VideoWallEditSceneName(m_wall.lWallId, scene));
}

void WallVideoWall::DelScene(COMMON_ID sceneId)
{
    // The scene panel has asked for the confirmation.
    std::list<CBatchTaskResult> items(1);
    // The library deletes scenes in batches, so the single id travels as a list of one.
    items.front().lId = sceneId;
    Succeeded(CServiceManager::GetInstance()->VideoWallDelScene(m_wall.lWallId, items));
}

#include "moc_wall_video_wall.cpp"
