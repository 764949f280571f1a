#pragma once

// The tab page of one video wall on the operation page: it owns the wall's
// canvas, keeps the wall record and the wall's capability, and carries out
// the wall's scene operations (save the current content, add, rename and
// delete scenes). The scene list itself lives in the scene panel.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

class WallScene;

class WallVideoWall : public QWidget
{
    Q_OBJECT
public:
    // canvasMode as the canvas takes it (1 live operation); with follow the
    // canvas shows the wall's current scene and reloads it after changes.
    WallVideoWall(int canvasMode, const CVideoWallInfo& wall, bool followCurrentScene,
                  QWidget* parent = nullptr);
    ~WallVideoWall() override;

    // Takes a changed wall record: the capability is read again and the
    // canvas reloads the current scene.
    void SetWall(const CVideoWallInfo& wall);
    // Every pane of every window shows its stored status again.
    void RefreshPaneStatus();

    // "Save Scene": the wall's content into the current scene, or under a
    // name; a name in use is overwritten only after the operator agrees.
    void SaveScene();
    // A new empty scene; sceneCount is what the scene panel lists, checked
    // against the wall's scene limit first.
    void AddScene(int sceneCount);
    void EditScene(COMMON_ID sceneId);
    void DelScene(COMMON_ID sceneId);

    const CVideoWallInfo& Wall() const { return m_wall; }
    const CADUCapability& Capability() const { return m_capability; }
    WallScene* Canvas() const { return m_canvas; }

private:
    // A library code shown in the error pop-up; true for 0.
    bool Succeeded(int rc);

    CVideoWallInfo m_wall;
    CADUCapability m_capability;
    WallScene* m_canvas = nullptr;
};
