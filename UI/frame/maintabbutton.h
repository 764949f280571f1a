#pragma once

// One tab of a module tab bar: the page's title, a close button while the
// pointer is over the tab, and a one-pixel separator at its right edge. It
// carries the bar's gestures: a press selects the page, a sideways drag
// reorders the tab, and leaving the tab upward or downward while the button is
// held drags the page out of the bar. Its look comes from the style registry
// by state: normal, hover, selected (the bar's current page).

#include "app/client_types.h"

#include <QPoint>
#include <QWidget>

class CCustomTabWidget;
class QPushButton;

namespace Ui {
class MainTabButton;
}

class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    enum State { StateNormal = 0, StateHover = 1, StateSelected = 2 };

    MainTabButton(TAB_PAGE_E page, QWidget* parent = nullptr);
    ~MainTabButton() override;

    TAB_PAGE_E GetPage() const { return m_enPage; }
    // The bar whose row holds the tab; null while the tab is not in a row.
    CCustomTabWidget* Container() const { return pContainer; }
    void SetContainer(CCustomTabWidget* bar) { pContainer = bar; }

    // Selected when the bar's current page is this tab's, else hover or normal.
    int GetState();
    int StoredState() const { return m_nState; }
    void ApplyState(int state);
    void RefreshState();
    // After a skin change: every style again, whatever state was stored.
    void RefreshStyle();
    // The separator or a blank of the same width, so the tab keeps its size.
    void SetLineVisible(bool visible);
    bool IsLineVisible() const;
    QPushButton* CloseButton() const;

signals:
    void clicked(TAB_PAGE_E page);
    void closeClicked(TAB_PAGE_E page);
    void drag_completed(int x);
    void drag_start(TAB_PAGE_E page);
    void sigRefreshLineVisible(TAB_PAGE_E page, bool visible);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Ui::MainTabButton* ui;
    bool m_bDragging = false;
    bool m_bHover = false;
    QPoint m_pressPoint;
    int m_nState = StateNormal;
    CCustomTabWidget* pContainer = nullptr;
    const TAB_PAGE_E m_enPage;
};
