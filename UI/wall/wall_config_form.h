#pragma once

// "Screen Control": the KV walls, each with its screens and their bound
// outputs beside the power control of its screens; walls are picked in the
// wall menu above. Kept current by the library's wall events.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QMap>

class QTabWidget;
class WallAddWallBtn;
class WallContral;
class WallCustomMenu;
class WallWnd;

class WallConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallConfigForm(QWidget* parent = nullptr);
    ~WallConfigForm() override;

    void RefreshPage() override;

    WallCustomMenu* Menu() const { return m_menu; }
    QTabWidget* WallTabs() const { return m_wallTabs; }
    QTabWidget* CtrlTabs() const { return m_cfgTabs; }
    QMap<WALL_ID, WallAddWallBtn*> Buttons() const { return m_buttons; }

public slots:
    void OnSwitchWall(CVideoWallInfo wall);
    void OnReportEvent(const ServiceEvent& event);

private:
    void Clear();
    void AddWall(const CVideoWallInfo& wall);
    void ChangeWall(const CVideoWallInfo& wall);
    void RemoveWall(WALL_ID wallId);
    void UpdateView();
    void ShowView(bool show);
    WallWnd* GridOf(WALL_ID wallId, int* index = nullptr) const;
    WallContral* PowerOf(WALL_ID wallId, int* index = nullptr) const;

    WallCustomMenu* m_menu = nullptr;
    QTabWidget* m_wallTabs = nullptr;
    QTabWidget* m_cfgTabs = nullptr;
    QMap<WALL_ID, WallAddWallBtn*> m_buttons;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::WALL_CHANGED}, &WallConfigForm::OnReportEvent};
};
