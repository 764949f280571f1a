#pragma once

// The module tab bar of a window that shows pages (the main window or an
// auxiliary monitor window): one tab button per page, the page host that shows
// the current page, and dragging tabs between bars or out of them. Pages are
// borrowed from the main window's page table and given back, hidden and
// parentless, when their tab closes.

#include "app/client_types.h"

#include <QList>
#include <QWidget>

class MainTabButton;
class PageForm;
class QHBoxLayout;
class QStackedLayout;

// The drag kind of a page tab (dynamic property "type" of the drag's data).
constexpr int kDragTypePageTab = 1003;

class CCustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    void SetPageHost(QStackedLayout* host);
    void InitTabs(PageForm** pages, bool homeFirst);
    void InitActionGroup();

    // Adds a tab for the page without showing it. False for a missing page.
    bool AddPage(int page);
    // Opens the page as a tab (or shows its tab) and makes it current.
    bool OpenPage(int page, bool append, bool fromOverflow);
    // Makes the page current when this bar holds it; false otherwise.
    bool ShowTab(int page, bool append, bool fromOverflow);
    // Appends (if needed) and selects the page's tab.
    bool AppendTab(int page);
    // Closes the page's tab; with reset the page's reset hook runs. A current
    // tab that closes hands the selection to its right neighbour, else its
    // left one.
    void CloseTab(int page, bool reset);
    // Removes the page's tab for a move to another bar (no reset).
    PageForm* TakePage(int page);
    // Moves a page's tab from another bar into this one (a tab dropped here).
    bool MovePageFrom(CCustomTabWidget* source, int page);

    QList<TAB_PAGE_E> GetTabPages() const { return m_tabs; }
    int GetCurrentPage() const { return m_nCurrent; }
    bool HasPage(int page) const { return m_tabs.contains(TAB_PAGE_E(page)); }
    PageForm* Page(int page) const;
    // Every tab button takes the skin's rules again (after a skin switch).
    void RefreshButtonStyles();

signals:
    void dragTab_out(TAB_PAGE_E page);
    void currentPageChanged(int page);
    void allTabsClosed();
    // At the end of every close of a tab this bar held.
    void sigCloseTabBtn();

public slots:
    void on_tabbar_closeClicked(int page);
    void slotRefreshLineVisible(int page, bool on);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class MainTabButton;
    void select(int page);
    void removeTab(int page);
    void startDrag(MainTabButton* button);

    PageForm** m_pPages = nullptr;
    QStackedLayout* m_pHost = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QList<TAB_PAGE_E> m_tabs;
    QList<MainTabButton*> m_buttons;
    int m_nCurrent = TAB_PAGE_COUNT;
    bool m_bHomeFirst = false;
    bool m_bDragging = false;
};
