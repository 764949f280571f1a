#pragma once

// The tab of one page in a module tab bar: its title, a close button, and the
// start of a drag that carries the page to another bar or out of the window.

#include "app/client_types.h"

#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;

class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    MainTabButton(TAB_PAGE_E page, bool closable, QWidget* parent = nullptr);

    TAB_PAGE_E GetPage() const { return m_enPage; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    // Applies the skin's rules for the present state again.
    void RefreshStyle();

signals:
    void clicked(int page);
    void closeClicked(int page);
    void dragStarted(MainTabButton* button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TAB_PAGE_E m_enPage;
    QLabel* m_pTitle;
    QToolButton* m_pClose;
    QPoint m_pressPos;
    bool m_bPressed = false;
    bool m_bSelected = false;
};
