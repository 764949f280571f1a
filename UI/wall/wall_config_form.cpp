/*
 * Shows one selected KV wall at a time and keeps three parts per wall in step, tied together by
 * the wall id: a button in m_buttons, a grid page in m_wallTabs and a power page in m_cfgTabs. The
 * grid page on top decides what is selected: UpdateView reads its wall, and OnSwitchWall brings
 * the menu, the buttons and the power page in line, as it also does when a button emits
 * sig_SelWall. RefreshPage rebuilds everything from the service, while OnReportEvent applies
 * single additions, removals and changes.
 */
#include "wall/wall_config_form.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_contral.h"
#include "wall/wall_custom_menu.h"
#include "wall/wall_wnd.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr int kWallConfigPageId = 26;

} // namespace

WallConfigForm::WallConfigForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("WallConfigForm"));
    SetPageId(TAB_PAGE_E(kWallConfigPageId));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameCfgForm"));
    auto* left = new QVBoxLayout(frame);
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    m_menu = new WallCustomMenu(frame);
    m_menu->setObjectName(QStringLiteral("oMenuPanel"));
    m_wallTabs = new QTabWidget(frame);
    left->addWidget(m_menu);
    left->addWidget(m_wallTabs);
    outer->addWidget(frame, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    const QMargins m = right->contentsMargins();
    // Only the style's left margin is kept, as the gap between the two panes.
    right->setContentsMargins(m.left(), 0, 0, 0);
    m_cfgTabs = new QTabWidget(this);
    m_cfgTabs->setObjectName(QStringLiteral("oCfgTabWidget"));
    right->addWidget(m_cfgTabs);
    outer->addLayout(right);

    // Walls are added on the operation page, and picked here in the menu only.
    m_menu->HideAddButton();
    m_wallTabs->setObjectName(QStringLiteral("WalltabWidget"));
    // Without their tab bars both tab widgets act as plain page stacks, so the operator cannot
    // bring up a grid and a power page of different walls.
    for (QTabWidget* tabs : {m_wallTabs, m_cfgTabs})
        if (QTabBar* bar = tabs->findChild<QTabBar*>())
            bar->hide();
    // No button exists yet, so this hides all three parts until a wall is added.
    ShowView(!m_buttons.isEmpty());
    m_events.Attach({EVENT_GROUP_VIDEO_WALL});
}

WallConfigForm::~WallConfigForm()
{
    // Detached first, so that no wall event looks up or adds pages while Clear deletes them.
    m_events.Detach();
    Clear();
}

void WallConfigForm::ShowView(bool show)
{
    m_menu->setVisible(show);
    m_wallTabs->setVisible(show);
    m_cfgTabs->setVisible(show);
}

// Ends with all three containers empty and hidden. QTabWidget::removeTab takes a page out without
// deleting it, hence the explicit deletes.
void WallConfigForm::Clear()
{
    for (WallAddWallBtn* b : m_buttons) {
        m_menu->RemoveWidget(b);
        delete b;
    }
    m_buttons.clear();
    m_menu->Clear();
    while (m_wallTabs->count() > 0) {
        QWidget* page = m_wallTabs->widget(0);
        m_wallTabs->removeTab(0);
        delete page;
    }
    while (m_cfgTabs->count() > 0) {
        QWidget* page = m_cfgTabs->widget(0);
        m_cfgTabs->removeTab(0);
        delete page;
    }
    ShowView(false);
}

void WallConfigForm::RefreshPage()
{
    // Emptied before the query, so a failed query leaves an empty page and an error text, not
    // outdated walls.
    Clear();
    std::list<CVideoWallInfo> walls;
    const int rc = svc()->VideoWallGetList(walls);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    for (const CVideoWallInfo& w : walls)
        if (w.nWallType == VIDEO_WALL_KV)
            AddWall(w);
    UpdateView();
}

void WallConfigForm::AddWall(const CVideoWallInfo& wall)
{
    // A wall already shown is skipped, so an add event for one that RefreshPage has loaded creates
    // no second set of pages.
    if (m_buttons.contains(wall.lWallId))
        return;
    auto* grid = new WallWnd;
    grid->SetWall(wall);
    grid->SetEditMode(false);
    m_wallTabs->addTab(grid, QString::fromStdString(wall.strName));
    auto* power = new WallContral(wall.lWallId);
    m_cfgTabs->addTab(power, QString::fromStdString(wall.strName));
    auto* button = new WallAddWallBtn(wall, false, this);
    connect(button, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    m_buttons.insert(wall.lWallId, button);
    m_menu->AddWallBtn(button);
    // The first tab added becomes current and later ones do not change that: after adding walls 3
    // and 5, wall 3 is still selected.
    UpdateView();
}

void WallConfigForm::UpdateView()
{
    auto* grid = qobject_cast<WallWnd*>(m_wallTabs->currentWidget());
    if (!m_wallTabs->currentWidget()) {
        ShowView(false);
        return;
    }
    ShowView(true);
    if (grid)
        OnSwitchWall(grid->GetWallInfo());
}

// Searches by id because tab positions shift when a wall is removed. The index is written only on
// a hit.
WallWnd* WallConfigForm::GridOf(WALL_ID wallId, int* index) const
{
    for (int i = m_wallTabs->count() - 1; i >= 0; --i) {
        auto* grid = qobject_cast<WallWnd*>(m_wallTabs->widget(i));
        if (grid && grid->GetWallInfo().lWallId == wallId) {
            if (index)
                *index = i;
            return grid;
        }
    }
    return nullptr;
}

WallContral* WallConfigForm::PowerOf(WALL_ID wallId, int* index) const
{
    for (int i = m_cfgTabs->count() - 1; i >= 0; --i) {
        auto* power = qobject_cast<WallContral*>(m_cfgTabs->widget(i));
        if (power && power->GetWallId() == wallId) {
            if (index)
                *index = i;
            return power;
        }
    }
    return nullptr;
}

// An unknown id changes nothing, since each of the three lookups is guarded separately.
void WallConfigForm::OnSwitchWall(CVideoWallInfo wall)
{
    if (m_buttons.contains(wall.lWallId)) {
        m_menu->SetCurWall(wall.lWallId);
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
            it.value()->SetSelected(it.key() == wall.lWallId);
    }
    if (WallWnd* grid = GridOf(wall.lWallId))
        m_wallTabs->setCurrentWidget(grid);
    if (WallContral* power = PowerOf(wall.lWallId))
        m_cfgTabs->setCurrentWidget(power);
}

// Updates the existing button and grid in place. A wall without them, such as one that is not KV,
// is ignored, so the caller need not check the type.
void WallConfigForm::ChangeWall(const CVideoWallInfo& wall)
{
    if (WallAddWallBtn* b = m_buttons.value(wall.lWallId)) {
        b->OnEditWallInfo(wall);
        m_menu->Refresh();
    }
    int index = -1;
    if (WallWnd* grid = GridOf(wall.lWallId, &index)) {
        grid->SetWall(wall);
        grid->SetEditMode(false);
        m_wallTabs->setTabText(index, QString::fromStdString(wall.strName));
    }
}

void WallConfigForm::RemoveWall(WALL_ID wallId)
{
    if (WallAddWallBtn* b = m_buttons.value(wallId)) {
        m_menu->RemoveWallBtn(b);
        b->hide();
        m_buttons.remove(wallId);
        // Deleted from the event loop, so a button whose own signal is still being handled is not
        // destroyed under it; it is hidden above because it lives on until then.
        b->deleteLater();
    }
    int index = -1;
    if (WallWnd* grid = GridOf(wallId, &index)) {
        m_wallTabs->removeTab(index);
        delete grid;
    }
    if (WallContral* power = PowerOf(wallId, &index)) {
        m_cfgTabs->removeTab(index);
        delete power;
    }
    // If the removed grid was current, the tab widget has picked another one by now, and its wall
    // becomes the selected one; with none left, everything is hidden.
    UpdateView();
}

void WallConfigForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::WALL_CHANGED)
        return;
    // The wall id is 64-bit: compared and looked up whole.
    const WALL_ID wallId = event.p1;
    // An event without a positive id names no single wall, so the whole list is reloaded. With p1
    // = 7, p2 selects the step for wall 7: 0 adds, 1 removes, 2 changes it.
    if (wallId <= 0) {
        RefreshPage();
        return;
    }
    const int action = int(event.p2);
    if (action == 0) {
        CVideoWallInfo wall;
        if (svc()->VideoWallGetWall(wallId, wall) != 0) {
            UiLog(4, "UI/wall_configform", __LINE__,
                  QStringLiteral("Failed to get added wall %1 info").arg(wallId));
            return;
        }
        if (wall.nWallType == VIDEO_WALL_KV)
            AddWall(wall);
    } else if (action == 1) {
        RemoveWall(wallId);
    } else if (action == 2) {
        CVideoWallInfo wall;
        if (svc()->VideoWallGetWall(wallId, wall) != 0) {
            UiLog(4, "UI/wall_configform", __LINE__,
                  QStringLiteral("Failed to get changed wall %1 info").arg(wallId));
            return;
        }
        ChangeWall(wall);
    }
    ShowView(m_wallTabs->count() > 0);
}

#include "moc_wall_config_form.cpp"
