#include "frame/custom_tab_widget.h"

#include "app/page_form.h"
#include "frame/maintabbutton.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QStackedLayout>

namespace {

CCustomTabWidget* barOf(QObject* o)
{
    for (; o; o = o->parent())
        if (auto* bar = qobject_cast<CCustomTabWidget*>(o))
            return bar;
    return nullptr;
}

} // namespace

CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("CCustomTabWidget"));
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(1);
    m_pLayout->addStretch(1);
    setAcceptDrops(true);
}

CCustomTabWidget::~CCustomTabWidget()
{
    // The pages belong to the main window's table, not to this bar's window.
    const QList<TAB_PAGE_E> tabs = m_tabs;
    for (TAB_PAGE_E page : tabs)
        TakePage(page);
}

void CCustomTabWidget::SetPageHost(QStackedLayout* host)
{
    m_pHost = host;
}

void CCustomTabWidget::InitTabs(PageForm** pages, bool homeFirst)
{
    m_pPages = pages;
    m_bHomeFirst = homeFirst;
}

void CCustomTabWidget::InitActionGroup()
{
    // Tabs are all shown in the bar; there is no hidden-tab menu to prepare.
}

PageForm* CCustomTabWidget::Page(int page) const
{
    if (!m_pPages || page < 0 || page >= TAB_PAGE_COUNT)
        return nullptr;
    return m_pPages[page];
}

bool CCustomTabWidget::AddPage(int page)
{
    PageForm* form = Page(page);
    if (!form)
        return false;
    if (HasPage(page))
        return true;
    // The home page keeps no close button: it is the bar's anchor.
    const bool closable = !(m_bHomeFirst && page == TAB_PAGE_HOME);
    auto* button = new MainTabButton(TAB_PAGE_E(page), closable, this);
    connect(button, &MainTabButton::clicked, this, [this](int p) { select(p); });
    connect(button, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
    connect(button, &MainTabButton::dragStarted, this, &CCustomTabWidget::startDrag);
    int index = m_tabs.size();
    if (m_bHomeFirst && page == TAB_PAGE_HOME)
        index = 0;
    m_tabs.insert(index, TAB_PAGE_E(page));
    m_buttons.insert(index, button);
    m_pLayout->insertWidget(index, button);
    if (m_pHost)
        m_pHost->addWidget(form);
    form->SetOpened(true);
    form->OnTabOpened();
    return true;
}

bool CCustomTabWidget::OpenPage(int page, bool append, bool fromOverflow)
{
    if (ShowTab(page, append, fromOverflow))
        return true;
    if (!AddPage(page))
        return false;
    select(page);
    return true;
}

bool CCustomTabWidget::ShowTab(int page, bool, bool)
{
    if (!HasPage(page))
        return false;
    select(page);
    return true;
}

bool CCustomTabWidget::AppendTab(int page)
{
    return OpenPage(page, true, false);
}

void CCustomTabWidget::select(int page)
{
    PageForm* form = Page(page);
    if (!form || !HasPage(page))
        return;
    const bool changed = m_nCurrent != page;
    m_nCurrent = page;
    for (MainTabButton* b : m_buttons)
        b->SetSelected(b->GetPage() == page);
    if (m_pHost)
        m_pHost->setCurrentWidget(form);
    if (changed) {
        form->OnCurrentPageChanged(page);
        emit currentPageChanged(page);
    }
}

void CCustomTabWidget::removeTab(int page)
{
    const int index = m_tabs.indexOf(TAB_PAGE_E(page));
    if (index < 0)
        return;
    m_tabs.removeAt(index);
    delete m_buttons.takeAt(index);
    if (PageForm* form = Page(page)) {
        if (m_pHost)
            m_pHost->removeWidget(form);
        form->hide();
        form->setParent(nullptr);
        form->SetOpened(false);
    }
    if (m_nCurrent == page) {
        m_nCurrent = TAB_PAGE_COUNT;
        if (!m_tabs.isEmpty())
            select(m_tabs.at(qMin(index, m_tabs.size() - 1)));
    }
}

void CCustomTabWidget::CloseTab(int page, bool reset)
{
    if (!HasPage(page))
        return;
    removeTab(page);
    if (reset)
        if (PageForm* form = Page(page))
            form->ResetPage();
    if (m_tabs.isEmpty())
        emit allTabsClosed();
    emit sigCloseTabBtn();
}

PageForm* CCustomTabWidget::TakePage(int page)
{
    if (!HasPage(page))
        return nullptr;
    removeTab(page);
    return Page(page);
}

void CCustomTabWidget::RefreshButtonStyles()
{
    for (MainTabButton* button : m_buttons)
        button->RefreshStyle();
}

void CCustomTabWidget::on_tabbar_closeClicked(int page)
{
    CloseTab(page, true);
}

void CCustomTabWidget::slotRefreshLineVisible(int, bool)
{
    // Separators are drawn by the style sheet from the tabs' "state".
}

void CCustomTabWidget::startDrag(MainTabButton* button)
{
    const TAB_PAGE_E page = button->GetPage();
    auto* drag = new QDrag(button);
    auto* data = new QMimeData;
    data->setProperty("type", kDragTypePageTab);
    data->setProperty("id", int(page));
    drag->setMimeData(data);
    drag->setPixmap(button->grab());
    m_bDragging = true;
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    m_bDragging = false;
    if (action == Qt::IgnoreAction && HasPage(page)) {
        // Dropped on no tab bar: the page leaves for a window of its own.
        TakePage(page);
        emit dragTab_out(page);
    }
    // Only now, with the drag over, may an emptied window go.
    if (m_tabs.isEmpty())
        emit allTabsClosed();
}

void CCustomTabWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->property("type").toInt() == kDragTypePageTab)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CCustomTabWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->property("type").toInt() != kDragTypePageTab) {
        event->ignore();
        return;
    }
    const int page = data->property("id").toInt();
    CCustomTabWidget* source = barOf(event->source());
    event->acceptProposedAction();
    if (!source || source == this)
        return;
    MovePageFrom(source, page);
}

bool CCustomTabWidget::MovePageFrom(CCustomTabWidget* source, int page)
{
    if (!source || source == this || !source->TakePage(page))
        return false;
    OpenPage(page, true, false);
    // A bar whose drag is still running closes its window once the drag is
    // over (startDrag), not from inside it.
    if (source->m_tabs.isEmpty() && !source->m_bDragging)
        emit source->allTabsClosed();
    return true;
}
