#pragma once

// The saved scenes of the wall the operation page shows: one row per scene
// with a play button that asks to switch the wall to it, a keyword filter,
// and Add, Edit and Delete. The panel only asks: the page switches, adds,
// renames and deletes. It reads the list again on the library's report that
// the wall's scene list changed, after a switch request and after a change
// of skin. WallSceneEdit is the "Scene Info" dialog that names a scene.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"
#include "svc_beans_wall.h"
#include "svc_types.h"
#include "wall/wall_list_panel.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <list>

class CustomEdit;
class QPushButton;

class WallScenePanel : public WallListPanel
{
    Q_OBJECT
public:
    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    // -1: no wall; the buttons are then disabled.
    void SetWall(COMMON_ID wallId);
    COMMON_ID WallId() const { return m_wallId; }
    // The button bar shows for operators with the wall configuration right.
    void SetButtonsVisible(bool visible);
    void UpdateButtons();
    void SetButtonsDisabled(bool disabled);
    void RefreshScenes();

signals:
    void switch_scene(COMMON_ID sceneId);
    // The number of scenes listed, whether the filter hides some or not.
    void add_scene(COMMON_ID sceneCount);
    void edit_scene(COMMON_ID sceneId);
    void del_scene(COMMON_ID sceneId);

public slots:
    void On_pushTreeItemButton(long button, const QModelIndex& index);
    void OnMouseOverTreeButton(int button);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void slotSwitchStyle();

private:
    void OnEventReport(const ServiceEvent& event);

    QWidget* oButtons = nullptr;
    COMMON_ID m_wallId = -1;
    std::list<CVideoWallSceneInfo> m_scenes;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::WALL_SCENE_LIST}, &WallScenePanel::OnEventReport};
};

class WallSceneEdit : public DialogEx
{
    Q_OBJECT
public:
    explicit WallSceneEdit(QWidget* parent = nullptr);

    QString GetSceneName() const;
    void SetSceneName(const QString& name);
    CustomEdit* NameEdit() const { return lineEdit; }
    QPushButton* OkButton() const { return btnOK; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* lineEdit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
