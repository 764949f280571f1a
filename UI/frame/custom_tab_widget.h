#pragma once

// The module tab bar of a window that shows pages (the main window or an
// auxiliary monitor window) and its drop area. All 26 tab buttons exist from
// the start, hidden; a button shows while its page has a tab in the row. Tabs
// that do not fit the row wait, in order, in an overflow menu behind the more
// button and come back one by one when the row has room. A tab can be moved
// sideways within the row, or dragged out: dropped on any bar's row its page
// moves there, dropped elsewhere the main window opens a window for it. Pages
// are borrowed from the main window's page table; a page that leaves a host
// becomes a hidden child of the main window again.

#include "app/client_types.h"

#include <QLabel>
#include <QList>
#include <QWidget>

#include <functional>

class CustomMenu;
class CustomTranPicBtn;
class MainTabButton;
class PageForm;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QStackedLayout;

// The drag kind of a page tab (dynamic property "type" of the drag's data).
constexpr int kDragTypePageTab = 1003;

// The drop area of a tab bar, parent of its row of tabs: it takes page-tab
// drags only and names the dropped page.
class TabCtrlWidget : public QLabel
{
    Q_OBJECT
public:
    explicit TabCtrlWidget(QWidget* parent = nullptr);

signals:
    void drop_enter(TAB_PAGE_E page);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class CCustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    void SetPageHost(QStackedLayout* host);
    void InitTabs(PageForm** pages, bool homeFirst);
    // How a page not made yet is made when this bar opens it; without one the
    // bar opens only pages already in the table.
    void SetPageMaker(std::function<PageForm*(int)> maker) { m_maker = std::move(maker); }
    // What becomes of a page whose tab the operator closed with its close
    // button (after CloseTab with reset): true when the page goes. Without
    // one, or when it stays, the page goes back to the main window.
    void SetPageDropper(std::function<bool(int)> dropper) { m_dropper = std::move(dropper); }
    void InitActionGroup();

    // Puts the page into this window's host (no tab yet); a page that has a
    // tab here is shown instead.
    void AddPage(TAB_PAGE_E page, QWidget* form);
    void AddPage(int page);
    // Makes the page current and gives it a tab when it has none; false when
    // the page is not in this window's host.
    bool ShowTab(int page, bool append, bool fromOverflow)
    {
        return ShowTab(page, append, fromOverflow, false);
    }
    bool OpenPage(int page, bool append, bool fromOverflow);
    void AppendTab(int page);
    void CloseTab(int page, bool reset);
    // Emulates a drag of the page's tab from source dropped on this bar.
    bool MovePageFrom(CCustomTabWidget* source, int page);
    // Gives every page of the host back to the main window (a window closing).
    void ReturnAllPages();

    QList<TAB_PAGE_E> GetTabPages() const;
    int GetCurrentPage() const { return m_nCurrent; }
    bool HasPage(int page) const;
    PageForm* Page(int page) const;
    void RefreshButtonStyles();

    MainTabButton* Button(int page) const;
    QList<TAB_PAGE_E> ShownPages() const;
    QList<TAB_PAGE_E> OverflowPages() const;
    QWidget* MoreButton() const;
    CustomMenu* OverflowMenu() const { return m_pMenu; }
    TabCtrlWidget* DropArea() const { return m_pDropArea; }
    QAction* Action(int page) const;

signals:
    void dragTab_out(TAB_PAGE_E page);
    void shut_down_aux();
    void sigCloseTabBtn();

public slots:
    void on_tabbar_clicked(TAB_PAGE_E page);
    void on_tabbar_closeClicked(TAB_PAGE_E page);
    void slotRefreshLineVisible(TAB_PAGE_E page, bool visible);
    void OnDragStart(TAB_PAGE_E page);
    void OnDropEvent(TAB_PAGE_E page);
    void OnMoveHorizonal(int x);
    void ReFreshMenu();
    void OnTriggeredAction(QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ShowTab(int page, bool append, bool fromOverflow, bool keepLayout);
    // CloseTab; with left given, the page's forms that leave the host are
    // put there instead of going back to the main window.
    void CloseTab(int page, bool reset, QList<PageForm*>* left);
    // The page's tab, made when it first has one.
    MainTabButton* MakeButton(int page);
    void AdjustTabs();
    void NotifyCurrentPage(int page);
    void RemoveShown(MainTabButton* button);
    void InsertShown(int index, MainTabButton* button);
    void AppendShown(MainTabButton* button);
    PageForm* HostedPage(int page, int* index = nullptr) const;
    // After a drag of the page's tab: the main window opens a window for a
    // page that no bar took, and an emptied window asks to go.
    void FinishDrag(int page);
    QWidget* MainWindow() const;
    // The page to open: made first by the maker when it does not exist yet.
    PageForm* PageToOpen(int page);

    QHBoxLayout* m_pRowLayout = nullptr;
    CustomTranPicBtn* m_pMoreBtn = nullptr;
    TabCtrlWidget* m_pDropArea = nullptr;
    int m_nCurrent = 0;
    MainTabButton* m_buttons[TAB_PAGE_COUNT] = {};
    PageForm** m_pPages = nullptr;
    std::function<PageForm*(int)> m_maker;
    std::function<bool(int)> m_dropper;
    QList<MainTabButton*> m_shown;
    QList<MainTabButton*> m_overflow;
    bool m_bHomeFirst = true;
    int m_nBarWidth = 0;
    CustomMenu* m_pMenu = nullptr;
    QAction* m_actions[TAB_PAGE_COUNT] = {};
    QActionGroup* m_pActionGroup = nullptr;
    QStackedLayout* m_pHost = nullptr;
};
