#pragma once

// The main window's title bar: the logo, the module menu of the buttons the
// user may use, switch user, lock, the window buttons, and under them the
// module tab bar.

#include <QWidget>

class CCustomTabWidget;
class QMenu;
class QPushButton;
class QToolButton;

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent = nullptr);

    CCustomTabWidget* TabBar() const { return m_pTabs; }
    QMenu* ModuleMenu() const { return m_pModuleMenu; }
    void SetMaximized(bool on);
    // Rebuilds the module menu for the logged-in user.
    void RefreshMenus();

signals:
    void showMax(bool on);
    void showMin();
    void switch_user();
    void switch_device();
    void lock_user();
    void homeBtn_clicked(int button);
    void exit_signal();
    void sigShowConfigGuide();
    void sigFrameTitleGotoLive();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CCustomTabWidget* m_pTabs;
    QMenu* m_pModuleMenu;
    QPushButton* m_pMax;
    QPoint m_dragOffset;
    bool m_bDragging = false;
};
