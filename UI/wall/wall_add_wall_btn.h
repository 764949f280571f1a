#pragma once

// One wall in a wall menu: its number and name on a button that selects the
// wall, and, where walls may be edited, a drop-down menu with "Edit" and
// "Delete". It keeps its own copy of the wall record and never calls the
// library.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

class QAction;
class QFrame;
class QPushButton;
class CustomMenu;

class WallAddWallBtn : public QWidget
{
    Q_OBJECT
public:
    WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent = nullptr);

    // "NO.%1 %2" with the wall's number and name, the name alone for number 0.
    static QString WallLabel(const CVideoWallInfo& wall);

    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    void SetEditVisible(bool visible);
    void SetMenuButtonVisible(bool visible);
    void EnableEdit(bool enable);

    QPushButton* TextButton() const { return m_btnText; }
    QPushButton* MenuButton() const { return m_btnWall; }
    QAction* EditAction() const { return m_editAction; }
    QAction* DeleteAction() const { return m_delAction; }

signals:
    void sig_EditWall(WALL_ID wallId);
    void sig_DelWall(WALL_ID wallId);
    void sig_SelWall(CVideoWallInfo wall);

public slots:
    void onEditWall();
    void onDelWall();
    void OnEditWallInfo(CVideoWallInfo wall);
    void on_btnText_clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RefreshLabel();
    void ApplyLook(int styleId);

    bool m_editable = false;
    bool m_selected = false;
    CVideoWallInfo m_wall;
    QFrame* m_frame = nullptr;
    QPushButton* m_btnText = nullptr;
    QPushButton* m_btnWall = nullptr;
    CustomMenu* m_menu = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_delAction = nullptr;
};

Q_DECLARE_METATYPE(CVideoWallInfo)
