/*
 * Runs a second top-level window whose title and form each hold a maximised flag that must stay
 * equal. The title turns button toggles, double clicks and drags into showMax; the form's slot of
 * that name changes the geometry and writes the state back through SetMaximized. Page calls on the
 * form are passed on to the tab widget inside the title, which shows its pages in the form's
 * stacked layout. The close button, the window system and the tab widget's own signal all end in
 * close_slot, which does its work once.
 */
#include "frame/auxiliary_monitor_form.h"

#include "app/page_form.h"
#include "frame/custom_tab_widget.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWindow>

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AuxiliaryTitleForm"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(36);
    // The main window's title strip names: the skins draw its dark strip and
    // its window buttons' pictures for both windows alike.
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("MainFrameTitle"));
    strip->setFixedHeight(36);
    m_pTabs = new CCustomTabWidget(strip);
    m_pMax = new QPushButton(strip);
    m_pMax->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pMax->setCheckable(true);
    auto* close = new QPushButton(strip);
    close->setObjectName(QStringLiteral("FrameClose"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pTabs, 1);
    row->addWidget(m_pMax);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    connect(m_pMax, &QPushButton::toggled, this, &AuxiliaryTitleForm::showMax);
    connect(close, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeClicked);
    m_events.Attach({EVENT_GROUP_SKIN});
}

void AuxiliaryTitleForm::SetMaximized(bool on)
{
    m_bMaximized = on;
    // setChecked() would otherwise emit toggled, which is wired to showMax, and a mere state
    // update would come back as a new request.
    const QSignalBlocker block(m_pMax);
    m_pMax->setChecked(on);
}

void AuxiliaryTitleForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::SKIN_CHANGED)
        m_pTabs->RefreshButtonStyles();
}

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(event);
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent*)
{
    // The flag is not changed here: the form's showMax sets it through SetMaximized once the
    // geometry has been switched.
    emit showMax(!m_bMaximized);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(event, window(), m_bMaximized, [this] {
        // Only the title's flag is cleared by this call. The form's own flag is still true when
        // the signal arrives, so its showMax does not return early and restores the normal
        // geometry.
        SetMaximized(false);
        emit showMax(false);
    });
}

AuxiliaryMonitorForm::AuxiliaryMonitorForm(PageForm** pages, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_pTitle(new AuxiliaryTitleForm(this))
    , m_pHost(new QStackedLayout)
{
    // Global like the pages, so that a page's task covers this window too;
    // a frameless window of its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));
    setAttribute(Qt::WA_StyledBackground, true);
    // No minimum size: a maximised window must fit a screen whose free
    // area is smaller than its first size (a 1366 x 768 laptop's is).
    resize(1024, 768);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTitle);
    // The host layout was created without a parent; adding it here gives it one, and with that an
    // owner.
    layout->addLayout(m_pHost, 1);
    CCustomTabWidget* tabs = m_pTitle->TabBar();
    tabs->SetPageHost(m_pHost);
    tabs->InitTabs(pages, false);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    // A window with no tab left has nothing to show.
    connect(tabs, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::close_slot,
            Qt::QueuedConnection);
    connect(m_pTitle, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_pTitle, &AuxiliaryTitleForm::closeClicked, this, &AuxiliaryMonitorForm::close_slot);
}

AuxiliaryMonitorForm::~AuxiliaryMonitorForm()
{
    // Give every page back before the host's widgets are destroyed.
    m_pTitle->TabBar()->ReturnAllPages();
}

CCustomTabWidget* AuxiliaryMonitorForm::TabBar() const
{
    return m_pTitle->TabBar();
}

bool AuxiliaryMonitorForm::OpenPage(int page)
{
    return TabBar()->OpenPage(page, true, false);
}

bool AuxiliaryMonitorForm::ShowTab(int page, bool append, bool fromOverflow)
{
    return TabBar()->ShowTab(page, append, fromOverflow);
}

void AuxiliaryMonitorForm::CloseTab(int page)
{
    TabBar()->on_tabbar_closeClicked(TAB_PAGE_E(page));
}

QList<TAB_PAGE_E> AuxiliaryMonitorForm::GetTabPages() const
{
    return TabBar()->GetTabPages();
}

int AuxiliaryMonitorForm::GetCurrentPage() const
{
    return TabBar()->GetCurrentPage();
}

void AuxiliaryMonitorForm::showMax(bool on)
{
    if (on == m_bMaximized)
        return;
    if (on) {
        // Must be noted before the geometry changes, as it is the only record of where to return
        // to.
        m_normalGeometry = geometry();
        // There is no window handle until the native window exists; the primary screen stands in
        // until then.
        QScreen* s = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
        // The window is sized by hand and Qt's own maximised state is not set, so m_bMaximized is
        // what tells the state.
        setGeometry(s->availableGeometry());
    } else if (m_normalGeometry.isValid()) {
        setGeometry(m_normalGeometry);
    }
    m_bMaximized = on;
    m_pTitle->SetMaximized(on);
}

void AuxiliaryMonitorForm::close_slot()
{
    if (m_bClosing)
        return;
    // Never reset: a later request, such as the queued shut_down_aux, returns above, and
    // delete_aux_screen is emitted once per window.
    m_bClosing = true;
    CCustomTabWidget* tabs = TabBar();
    for (TAB_PAGE_E page : tabs->GetTabPages())
        tabs->CloseTab(page, true);
    hide();
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool full)
{
    setVisible(!full);
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps Qt from hiding or deleting the window itself, so that
    // close_slot can close the tabs first.
    event->ignore();
    close_slot();
}

#include "moc_auxiliary_monitor_form.cpp"
