#pragma once

// The row of wall buttons above a wall page: one WallAddWallBtn per wall as
// far as they fit (the rest in an overflow menu), the add-wall button with
// its menu of wall kinds, and the "Check All " box used while windows are
// chosen. The page that owns the buttons adds and removes them.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>
#include <QWidget>

class QAction;
class QActionGroup;
class QHBoxLayout;
class CustomCheck;
class CustomMenu;
class CustomTranPicBtn;
class WallAddWallBtn;

class WallCustomMenu : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxMenuEntries = 20;

    explicit WallCustomMenu(QWidget* parent = nullptr);

    void AddWallBtn(WallAddWallBtn* button);
    void RemoveWallBtn(WallAddWallBtn* button);
    void RemoveWidget(QWidget* widget);
    void Clear();
    void Refresh();
    void SetCurWall(WALL_ID wallId) { m_curWall = wallId; }
    void UpdatePermission();
    void SetAddMode(bool add);
    // Only the current wall's button in the row (true), or every button the
    // row holds again (false).
    void ShowOnlyCurrent(bool only);
    void HideAddButton();

    QList<WallAddWallBtn*> VisibleButtons() const { return m_visible; }
    QList<WallAddWallBtn*> OverflowButtons() const { return m_overflow; }
    CustomMenu* AddMenu() const { return m_addMenu; }
    CustomMenu* OverflowMenu() const { return m_overflowMenu; }
    CustomTranPicBtn* AddButton() const { return m_btnAddWall; }
    CustomTranPicBtn* OverflowButton() const { return m_btnHideMenu; }
    CustomCheck* CheckAll() const { return m_allCheck; }

signals:
    void add_wall_dc();
    void add_wall_kv();
    void add_wall_card();
    void sig_check_all(bool checked);
    void sig_swichwall(CVideoWallInfo wall);

public slots:
    void OnTriggeredAction(QAction* action);
    void OnCheckAll();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();
    void RebuildMenu();

    QHBoxLayout* m_wallLayout = nullptr;
    CustomTranPicBtn* m_btnAddWall = nullptr;
    CustomTranPicBtn* m_btnHideMenu = nullptr;
    CustomCheck* m_allCheck = nullptr;
    QAction* m_addDc = nullptr;
    QAction* m_addKv = nullptr;
    QAction* m_addCard = nullptr;
    CustomMenu* m_addMenu = nullptr;
    CustomMenu* m_overflowMenu = nullptr;
    QActionGroup* m_group = nullptr;
    QAction* m_actions[kMaxMenuEntries] = {};
    QList<WallAddWallBtn*> m_visible;  // the one placed last first
    QList<WallAddWallBtn*> m_overflow; // the one hidden last first
    WALL_ID m_curWall = -1;
    int m_rowWidth = 0;
};
