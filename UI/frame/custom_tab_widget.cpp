/*
 * Keeps a window's row of page tabs in step with the stacked layout that hosts its pages. A tab
 * rests in one of two lists, the shown row or the waiting overflow; ShowTab and CloseTab let tabs
 * in and out, and AdjustTabs moves them between the lists by measured width. Clicks, closes and
 * drags reach the bar from the tab buttons as direct calls that carry the page id. SetPageHost and
 * InitTabs have to come before a page is opened, and InitTabs before InitActionGroup, which picks
 * up the menu actions that exist by then.
 */
#include "frame/custom_tab_widget.h"

#include "app/page_form.h"
#include "frame/maintabbutton.h"
#include "frame/module_btn.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>

namespace {

// The more button's picture: the menu glyph, also when hovered or disabled.
constexpr int kMorePicture = 466;
// The part of the bar's width that tabs never take (the more button's place).
constexpr int kReservedWidth = 50;

// The kind is a dynamic property of the data object and not a MIME format. Data without it, such
// as dragged text, yields an invalid QVariant, which is unequal to 1003.
bool isPageTabDrag(const QMimeData* data)
{
    return data && data->property("type") == QVariant(kDragTypePageTab);
}

} // namespace

// ---- TabCtrlWidget -------------------------------------------------------

TabCtrlWidget::TabCtrlWidget(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only to a widget that accepted the drag, so this test decides whether
    // dropEvent is reached.
    if (isPageTabDrag(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!isPageTabDrag(data))
        return;
    emit drop_enter(TAB_PAGE_E(data->property("id").toInt()));
}

// ---- CCustomTabWidget ----------------------------------------------------

CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
{
    // A queued signal stores its arguments as registered meta types; the tabs' separator signal is
    // connected that way in MakeButton.
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
    setObjectName(QStringLiteral("CCustomTabWidget"));
    m_pMenu = new CustomMenu(this);
    m_pDropArea = new TabCtrlWidget(this);
    // Direct, so the dropped page is hosted and marked opened before dropEvent returns; FinishDrag
    // reads that mark once the drag is over.
    connect(m_pDropArea, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent,
            Qt::DirectConnection);
    m_pMoreBtn = new CustomTranPicBtn(this);
    m_pMoreBtn->SetPictures(kMorePicture, StyleId::SAME_AS_NORMAL, StyleId::SAME_AS_NORMAL);
    m_pMoreBtn->hide();

    m_pRowLayout = new QHBoxLayout(m_pDropArea);
    m_pRowLayout->setSpacing(0);
    m_pRowLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item of the row. Tabs go in before it, so a tab's index in
    // m_shown is also its index in the layout.
    m_pRowLayout->addStretch();

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pDropArea);
    outer->addWidget(m_pMoreBtn);

    m_nCurrent = 0;
    m_nBarWidth = width();
}

CCustomTabWidget::~CCustomTabWidget()
{
    // Pages are not the bar's: the owning window gives them back before this.
    for (MainTabButton*& b : m_buttons) {
        // Shown tabs are children of the drop area, which owns the row layout. They are deleted
        // first, since the drop area would otherwise take them along and leave dangling pointers
        // in m_buttons.
        delete b;
        b = nullptr;
    }
    m_shown.clear();
    m_overflow.clear();
    delete m_pDropArea;
    delete m_pMenu;
}

// The host is borrowed. While it is null HostedPage finds nothing, so ShowTab returns false and
// AddPage takes no page in.
void CCustomTabWidget::SetPageHost(QStackedLayout* host)
{
    m_pHost = host;
}

// The table is kept by pointer, not copied: a page the main window makes later shows up in Page()
// by itself. It must hold TAB_PAGE_COUNT entries and outlive the bar. A second call keeps the
// actions already made.
void CCustomTabWidget::InitTabs(PageForm** pages, bool homeFirst)
{
    m_pPages = pages;
    m_bHomeFirst = homeFirst;
    for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
        if (!m_actions[id])
            m_actions[id] = new QAction(ModuleBtn::GetPageTitle(id), this);
    }
}

// CloseTab empties the page's slot, so a page that is opened again gets a new button here. An id
// outside the table gives null, which ShowTab passes on as false.
MainTabButton* CCustomTabWidget::MakeButton(int page)
{
    if (page < 0 || page >= TAB_PAGE_COUNT)
        return nullptr;
    if (m_buttons[page])
        return m_buttons[page];
    auto* b = new MainTabButton(TAB_PAGE_E(page), this);
    b->hide();
    m_buttons[page] = b;
    connect(b, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked,
            Qt::DirectConnection);
    connect(b, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked,
            Qt::DirectConnection);
    connect(b, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal,
            Qt::DirectConnection);
    connect(b, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart,
            Qt::DirectConnection);
    // Queued: the separators follow once the click or hover is handled.
    connect(b, &MainTabButton::sigRefreshLineVisible, this,
            &CCustomTabWidget::slotRefreshLineVisible, Qt::QueuedConnection);
    // A tab that waits in the menu, or shows behind the current one, has
    // not been drawn selected yet: it starts with the normal look, as a tab
    // that was deselected.
    b->RefreshStyle();
    return b;
}

// Runs once. A call before InitTabs would make an empty group, and later calls would return early
// without filling it.
void CCustomTabWidget::InitActionGroup()
{
    if (m_pActionGroup)
        return;
    m_pActionGroup = new QActionGroup(this);
    for (QAction* a : m_actions)
        if (a)
            m_pActionGroup->addAction(a);
    connect(m_pActionGroup, &QActionGroup::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

PageForm* CCustomTabWidget::Page(int page) const
{
    if (!m_pPages || page < 0 || page >= TAB_PAGE_COUNT)
        return nullptr;
    return m_pPages[page];
}

// The maker is asked only while the page's slot in the table is empty. The result may be null, for
// instance without a maker, and AddPage then does nothing.
PageForm* CCustomTabWidget::PageToOpen(int page)
{
    if (m_maker && !Page(page) && page >= 0 && page < TAB_PAGE_COUNT)
        return m_maker(page);
    return Page(page);
}

MainTabButton* CCustomTabWidget::Button(int page) const
{
    return (page >= 0 && page < TAB_PAGE_COUNT) ? m_buttons[page] : nullptr;
}

QAction* CCustomTabWidget::Action(int page) const
{
    return (page >= 0 && page < TAB_PAGE_COUNT) ? m_actions[page] : nullptr;
}

QWidget* CCustomTabWidget::MoreButton() const
{
    return m_pMoreBtn;
}

QList<TAB_PAGE_E> CCustomTabWidget::ShownPages() const
{
    QList<TAB_PAGE_E> pages;
    for (MainTabButton* b : m_shown)
        pages << b->GetPage();
    return pages;
}

QList<TAB_PAGE_E> CCustomTabWidget::OverflowPages() const
{
    QList<TAB_PAGE_E> pages;
    for (MainTabButton* b : m_overflow)
        pages << b->GetPage();
    return pages;
}

// Row from left to right, then the menu in its order: tabs 0 and 5 in the row with 7 waiting give
// 0, 5, 7. A saved layout relies on this order.
QList<TAB_PAGE_E> CCustomTabWidget::GetTabPages() const
{
    return ShownPages() + OverflowPages();
}

// Asks about tabs, not about the host: a page that AddPage has put into the host has no tab until
// ShowTab runs.
bool CCustomTabWidget::HasPage(int page) const
{
    MainTabButton* b = Button(page);
    return b && (m_shown.contains(b) || m_overflow.contains(b));
}

// Searches this window's host and not the page table, which is shared between windows, so a hit
// means the page is here. index is written only on a hit.
PageForm* CCustomTabWidget::HostedPage(int page, int* index) const
{
    if (!m_pHost)
        return nullptr;
    for (int i = 0; i < m_pHost->count(); ++i) {
        auto* form = qobject_cast<PageForm*>(m_pHost->widget(i));
        if (form && form->GetPageId() == page) {
            if (index)
                *index = i;
            return form;
        }
    }
    return nullptr;
}

QWidget* CCustomTabWidget::MainWindow() const
{
    // The main window is the one top-level window of its class; named by
    // class so that the bar does not depend on the window that holds it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("Frame"))
            return w;
    return nullptr;
}

// ---- list primitives -------------------------------------------------------

void CCustomTabWidget::RemoveShown(MainTabButton* button)
{
    // The button is neither hidden nor deleted here; callers that take it out of sight do that
    // themselves, while a sideways move puts it straight back.
    m_shown.removeOne(button);
    m_pRowLayout->removeWidget(button);
    button->SetContainer(nullptr);
}

void CCustomTabWidget::InsertShown(int index, MainTabButton* button)
{
    // Clamped so that list and layout stay in step: the place behind the home tab, index 1,
    // becomes 0 in an empty row.
    index = qBound(0, index, m_shown.size());
    m_shown.insert(index, button);
    m_pRowLayout->insertWidget(index, button);
    button->SetContainer(this);
}

void CCustomTabWidget::AppendShown(MainTabButton* button)
{
    InsertShown(m_shown.size(), button);
}

// ---- operations ------------------------------------------------------------

void CCustomTabWidget::AddPage(TAB_PAGE_E page, QWidget* form)
{
    if (HasPage(page)) {
        ShowTab(page, false, true, false);
        return;
    }
    if (!form || !m_pHost)
        return;
    if (m_pHost->indexOf(form) < 0)
        m_pHost->addWidget(form);
    // FinishDrag takes this mark as the sign that some bar has taken the dragged page in.
    if (auto* p = qobject_cast<PageForm*>(form))
        p->SetOpened(true);
}

void CCustomTabWidget::AddPage(int page)
{
    AddPage(TAB_PAGE_E(page), PageToOpen(page));
}

// The one way a tab comes into being. append puts a new tab at the end instead of behind the home
// tab, fromOverflow fetches a waiting tab into the row, and keepLayout skips the width fitting for
// callers that do not need it or do it themselves. The page must already be in the host.
bool CCustomTabWidget::ShowTab(int page, bool append, bool fromOverflow, bool keepLayout)
{
    int index = -1;
    PageForm* form = HostedPage(page, &index);
    MainTabButton* b = form ? MakeButton(page) : nullptr;
    if (!b)
        return false;
    m_pHost->setCurrentIndex(index);
    m_nCurrent = page;

    // Where a new tab goes without append: page 5 on a bar with the home page first goes to index
    // 1, the home page itself to 0.
    const int front = (m_bHomeFirst && page != TAB_PAGE_HOME) ? 1 : 0;
    const bool shown = m_shown.contains(b);
    const bool waiting = m_overflow.contains(b);
    if (!shown && !waiting) {
        // Reached only when the page had no tab in either list, so selecting an open tab again
        // does not repeat it.
        form->OnTabOpened();
        if (append && !m_overflow.isEmpty()) {
            // Tabs are already waiting, so the new one queues behind them; put into the row it
            // would overtake them.
            m_overflow.append(b);
            b->hide();
        } else if (append) {
            b->show();
            AppendShown(b);
        } else {
            b->show();
            InsertShown(front, b);
        }
    } else if (waiting && fromOverflow) {
        m_overflow.removeOne(b);
        b->setVisible(true);
        // A fetched tab goes to the front, because AdjustTabs pushes tabs out from the right and
        // could send one placed at the end straight back to the menu.
        InsertShown(m_bHomeFirst ? 1 : 0, b);
    }

    if (!keepLayout)
        AdjustTabs();
    ReFreshMenu();
    slotRefreshLineVisible(TAB_PAGE_E(page), false);
    return true;
}

bool CCustomTabWidget::OpenPage(int page, bool append, bool fromOverflow)
{
    // First into the host, then the tab: ShowTab finds only hosted pages.
    AddPage(TAB_PAGE_E(page), PageToOpen(page));
    return ShowTab(page, append, fromOverflow, false);
}

void CCustomTabWidget::AppendTab(int page)
{
    if (page < 0 || page >= TAB_PAGE_COUNT)
        return;
    // With fromOverflow false, a tab that waits in the menu becomes current but stays there.
    ShowTab(page, true, false, false);
}

void CCustomTabWidget::AdjustTabs()
{
    // Example: a bar 600 wide leaves 550. Three tabs of 200 need 600, so the last one waits and
    // 400 remain; at a width of 700 the room is 650 and the third tab returns. The loop measures
    // again after each move.
    const int room = m_nBarWidth - kReservedWidth;
    for (;;) {
        int sum = 0;
        for (MainTabButton* b : m_shown) {
            b->RefreshState();
            b->setVisible(true);
            sum += b->width();
        }
        // The row can be empty here: a bar 30 wide has a room of -20, which even a sum of 0
        // exceeds.
        if (sum > room && !m_shown.isEmpty()) {
            // The rightmost tab waits at the front of the menu.
            MainTabButton* last = m_shown.last();
            last->hide();
            RemoveShown(last);
            // Put in front to keep the order: with A B C in the row and D waiting, C leaves and
            // the menu reads C D.
            m_overflow.prepend(last);
            ReFreshMenu();
            m_pMoreBtn->show();
            continue;
        }
        if (m_overflow.isEmpty()) {
            m_pMoreBtn->hide();
            break;
        }
        // The first waiting tab comes back only when all of it fits.
        MainTabButton* head = m_overflow.first();
        // A hidden tab is not laid out, so its size hint stands for the width it will take.
        if (sum + head->sizeHint().width() > room)
            break;
        head->show();
        AppendShown(head);
        m_overflow.removeFirst();
        ReFreshMenu();
    }
    m_pRowLayout->invalidate();
}

void CCustomTabWidget::NotifyCurrentPage(int page)
{
    if (!m_pHost)
        return;
    // Goes to the hosted pages in the background too. Only a click on a tab sends it; ShowTab
    // alone does not.
    for (int i = 0; i < m_pHost->count(); ++i)
        if (auto* form = qobject_cast<PageForm*>(m_pHost->widget(i)))
            form->OnCurrentPageChanged(page);
}

void CCustomTabWidget::CloseTab(int page, bool reset)
{
    CloseTab(page, reset, nullptr);
}

// The tab leaves its list first, then the home page is shown, and only then does the page leave
// the host. A page without a tab here is ignored, so callers may try several bars in turn.
void CCustomTabWidget::CloseTab(int page, bool reset, QList<PageForm*>* left)
{
    MainTabButton* b = Button(page);
    if (!b || !HasPage(page))
        return;
    b->hide();
    if (m_shown.contains(b))
        RemoveShown(b);
    b->SetContainer(nullptr);
    m_overflow.removeOne(b);
    // A tab keeps the style rules of every state it was drawn in; made
    // again when its page opens, it leaves no such blocks behind among the
    // page's freed ones. The close may come from its own close button.
    m_buttons[page] = nullptr;
    b->deleteLater();

    // Shown while the closing page is still hosted, so that the window goes straight to the home
    // page. False where the host has no home page, as an auxiliary window may not.
    const bool homeHere = ShowTab(TAB_PAGE_HOME, false, true, false);

    QWidget* main = MainWindow();
    if (m_pHost) {
        // Backwards, since removing a widget shifts the indexes after it.
        for (int i = m_pHost->count() - 1; i >= 0; --i) {
            auto* form = qobject_cast<PageForm*>(m_pHost->widget(i));
            if (!form || form->GetPageId() != page)
                continue;
            m_pHost->removeWidget(form);
            form->hide();
            if (left)
                left->append(form);
            else
                form->setParent(main);
            form->SetOpened(false);
            if (reset)
                form->ResetPage();
        }
    }
    // Without a home page the host falls back to a neighbour of the closed
    // page; that page's tab becomes the selected one.
    if (!homeHere && m_nCurrent == page && m_pHost) {
        // keepLayout is true because the fitting follows right below.
        if (auto* shownPage = qobject_cast<PageForm*>(m_pHost->currentWidget()))
            ShowTab(shownPage->GetPageId(), false, true, true);
    }
    AdjustTabs();
    emit sigCloseTabBtn();
}

// For a window that is closing: the tabs and lists stay as they are, so HasPage still answers true
// afterwards although the host has been emptied.
void CCustomTabWidget::ReturnAllPages()
{
    if (!m_pHost)
        return;
    QWidget* main = MainWindow();
    for (int i = m_pHost->count() - 1; i >= 0; --i) {
        auto* form = qobject_cast<PageForm*>(m_pHost->widget(i));
        if (!form)
            continue;
        m_pHost->removeWidget(form);
        form->hide();
        form->SetOpened(false);
        form->ResetPage();
        form->setParent(main);
    }
}

void CCustomTabWidget::RefreshButtonStyles()
{
    for (MainTabButton* b : m_buttons)
        if (b)
            b->RefreshStyle();
}

// ---- slots -----------------------------------------------------------------

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E page)
{
    m_nCurrent = page;
    // A click changes neither list, so the width fitting is skipped.
    ShowTab(page, false, true, true);
    NotifyCurrentPage(page);
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E page)
{
    const bool hadTab = HasPage(page);
    // A page that goes waits for it where it is: given back to the main
    // window first, it had its whole style worked out again for nothing,
    // up to a few hundred milliseconds on closing a big page's tab.
    QList<PageForm*> left;
    CloseTab(page, true, &left);
    // The dropper is asked only when the tab was here and is now gone. If it takes the page, the
    // forms are about to be deleted and must not be handed to the main window as well.
    const bool dropped = hadTab && m_dropper && !HasPage(page) && m_dropper(page);
    if (!dropped) {
        QWidget* main = MainWindow();
        for (PageForm* form : qAsConst(left))
            form->setParent(main);
    }
    if (m_shown.isEmpty() && m_overflow.isEmpty())
        emit shut_down_aux();
}

// A tab's line stands on its right, so clearing both sides of a tab means its own line and that of
// the tab before it: for index 2, those of 2 and 1.
void CCustomTabWidget::slotRefreshLineVisible(TAB_PAGE_E page, bool visible)
{
    if (m_shown.isEmpty())
        return;
    for (MainTabButton* b : m_shown) {
        b->RefreshState();
        b->SetLineVisible(true);
    }
    // No separator on either side of the tab asked about and of the selected one.
    for (int j = 0; j < m_shown.size(); ++j) {
        if (m_shown.at(j)->GetPage() != page)
            continue;
        m_shown.at(j)->SetLineVisible(visible);
        if (j >= 1)
            m_shown.at(j - 1)->SetLineVisible(visible);
        break;
    }
    for (int k = 0; k < m_shown.size(); ++k) {
        if (m_shown.at(k)->StoredState() != MainTabButton::StateSelected)
            continue;
        m_shown.at(k)->SetLineVisible(false);
        if (k >= 1)
            m_shown.at(k - 1)->SetLineVisible(false);
        break;
    }
}

void CCustomTabWidget::OnDragStart(TAB_PAGE_E page)
{
    // The page leaves at once: while the drag runs, this window shows its
    // home page (or a neighbour) and any bar's drop takes the page in.
    CloseTab(page, false);

    auto* data = new QMimeData;
    data->setProperty("type", kDragTypePageTab);
    data->setProperty("id", int(page));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (PageForm* form = Page(page)) {
        const QPixmap shot = form->grab(form->rect());
        drag->setPixmap(shot.scaled(int(shot.width() * 0.5), int(shot.height() * 0.5),
                                    Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    // Returns when the drag is over. A bar that took the drop has by then marked the page as
    // opened, which FinishDrag tests.
    drag->exec(Qt::MoveAction);
    delete drag;
    FinishDrag(page);
}

// A page that is still not opened was dropped on no bar, so a window is asked for it. Dropped back
// on its own bar, the page is open, its host is not empty, and neither signal goes out.
void CCustomTabWidget::FinishDrag(int page)
{
    PageForm* form = Page(page);
    if (form && !form->IsOpened())
        emit dragTab_out(TAB_PAGE_E(page));
    if (m_pHost && m_pHost->count() == 0)
        emit shut_down_aux();
}

bool CCustomTabWidget::MovePageFrom(CCustomTabWidget* source, int page)
{
    if (!source || source == this || !source->HasPage(page) || !Page(page))
        return false;
    // The same order as in a real drag: close, take in, finish. Taking the page in before
    // FinishDrag keeps the source from asking for a new window.
    source->CloseTab(page, false);
    OnDropEvent(TAB_PAGE_E(page));
    source->FinishDrag(page);
    return HasPage(page);
}

void CCustomTabWidget::OnDropEvent(TAB_PAGE_E page)
{
    AddPage(page, Page(page));
    ShowTab(page, false, true, false);
}

void CCustomTabWidget::OnMoveHorizonal(int x)
{
    // The home tab keeps its place; laying the row out again puts it back where it was.
    if (m_nCurrent == TAB_PAGE_HOME) {
        m_pRowLayout->invalidate();
        return;
    }
    MainTabButton* b = Button(m_nCurrent);
    if (!b || !m_shown.contains(b))
        return;
    RemoveShown(b);
    const int n = m_shown.size();
    auto centre = [this](int i) {
        const QRect r = m_shown.at(i)->geometry();
        return (r.left() + r.right()) / 2;
    };
    // The tab goes between the two neighbours whose centres enclose x. With remaining centres 50,
    // 150 and 250, x 180 gives index 2, x 300 gives 3, and x 20 gives the front, which is 1 behind
    // the home tab.
    int index = 0;
    if (n > 0) {
        index = -1;
        for (int i = 0; i + 1 < n; ++i) {
            if (centre(i) <= x && x < centre(i + 1)) {
                index = i + 1;
                break;
            }
        }
        if (index < 0)
            index = centre(n - 1) <= x ? n : (m_bHomeFirst ? 1 : 0);
    }
    InsertShown(index, b);
    AdjustTabs();
}

void CCustomTabWidget::ReFreshMenu()
{
    m_pMenu->clear();
    // The actions are children of the bar and not of the menu, so they outlive the clearing and
    // can be added again.
    for (MainTabButton* b : m_overflow)
        m_pMenu->addAction(m_actions[b->GetPage()]);
    m_pMoreBtn->setMenu(m_pMenu);
}

void CCustomTabWidget::OnTriggeredAction(QAction* action)
{
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        if (m_actions[i] == action) {
            ShowTab(i, false, true, false);
            return;
        }
    }
}

// ---- events ----------------------------------------------------------------

void CCustomTabWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass does not draw its style sheet background by itself; this primitive
    // does it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Stored before the fitting, which works from this value and not from width().
    m_nBarWidth = width();
    AdjustTabs();
}

#include "moc_custom_tab_widget.cpp"
