#pragma once

// The wall control panel under the canvas: the window tools (splice screens,
// renumber windows, the selected window's split), the LED tab, and the strip
// of the selected pane.

#include "svc_beans_seqplan.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

#include <list>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class WallCtrlScenePlan;
class WallPane;
class WallScene;

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);

    void SetScene(WallScene* scene);
    void HideLedTab();
    void HideWindowBar();
    void SetCurPane(WallPane* pane);
    WallPane* CurPane() const { return m_pane; }
    // While a scene plan runs on the wall (plan not null) the panel shows the
    // plan's page in place of its window and LED pages, with the scene the
    // wall shows now; without one it goes back to the window page.
    void ShowScenePlan(WALL_ID wallId, const CPatrolPlanInfo* plan);
    WallCtrlScenePlan* ScenePlanPage() const { return m_planPage; }

    QPushButton* btnSplitJoint = nullptr;
    QPushButton* btnSortByPos = nullptr;
    QPushButton* btnWndTab = nullptr;
    QPushButton* btnLedTab = nullptr;
    QComboBox* cbxLayout = nullptr;
    QFrame* windowBar = nullptr;
    QLabel* labelPane = nullptr;
    QPushButton* btnClearPane = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* ledPage = nullptr;

private slots:
    void OnLayoutChosen(int index);
    void OnClearPane();

private:
    WallScene* m_scene = nullptr;
    WallPane* m_pane = nullptr;
    int m_wndId = 0;
    std::list<CVideoWallLEDBean> m_leds;
    WallCtrlScenePlan* m_planPage = nullptr;
    CADUCapability m_capability;
};
