#include "frame/maintabbutton.h"

#include "frame/module_btn.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

MainTabButton::MainTabButton(TAB_PAGE_E page, bool closable, QWidget* parent)
    : QWidget(parent)
    , m_enPage(page)
    , m_pTitle(new QLabel(ModuleBtn::GetPageTitle(page), this))
    , m_pClose(new QToolButton(this))
{
    setObjectName(QStringLiteral("MainTabButton"));
    setAttribute(Qt::WA_StyledBackground, true);
    m_pClose->setObjectName(QStringLiteral("TabClose"));
    m_pClose->setText(QStringLiteral("x"));
    m_pClose->setAutoRaise(true);
    m_pClose->setVisible(closable);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 4, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pClose);
    setMinimumHeight(32);
    connect(m_pClose, &QToolButton::clicked, this, [this] { emit closeClicked(m_enPage); });
}

void MainTabButton::SetSelected(bool selected)
{
    m_bSelected = selected;
    setProperty("state", selected ? "selected" : "normal");
    style()->unpolish(this);
    style()->polish(this);
}

void MainTabButton::RefreshStyle()
{
    SetSelected(m_bSelected);
    for (QWidget* part : {static_cast<QWidget*>(m_pTitle), static_cast<QWidget*>(m_pClose)}) {
        part->style()->unpolish(part);
        part->style()->polish(part);
    }
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pressPos = event->pos();
        emit clicked(m_enPage);
    }
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_bPressed = false;
    emit dragStarted(this);
}
