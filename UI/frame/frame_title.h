#pragma once

// The main window's title bar: the logo, the module drop-down of the buttons
// the user may use, switch user, lock, customer service, the window buttons,
// and under them the module tab bar.

#include <QWidget>

class CCustomTabWidget;
class MenuWdt;
class QPushButton;

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent = nullptr);

    CCustomTabWidget* TabBar() const { return m_pTabs; }
    MenuWdt* ModuleMenu() const { return m_pMenuWdt; }
    QPushButton* ServiceButton() const { return m_pService; }
    void SetMaximized(bool on);
    // Follows the installation and the logged-in user: the customer-service
    // button and the module drop-down.
    void RefreshMenus();

public slots:
    // Opens the module drop-down under the right end of the bar.
    void slotMenu();
    void custService_slots();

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
    MenuWdt* m_pMenuWdt;
    QPushButton* m_pService;
    QPushButton* m_pMax;
    QPushButton* m_pClose;
    QPoint m_dragOffset;
    bool m_bDragging = false;
};
