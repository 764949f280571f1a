/*
 * Switches between stacked pages through a bar of buttons. A button's position in the list, its
 * stored index and its page's position in the stack are the same number, because tabs are only
 * appended and are removed all together. A press travels from the button through on_tabbar_clicked
 * to SetCurrentTab, which sets the check marks and the visible page.
 */
#include "config/sub_tab_widget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>
#include <QVBoxLayout>

CSubTabButton::CSubTabButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setMinimumHeight(25);
    setMinimumWidth(79);
}

void CSubTabButton::SetText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

void CSubTabButton::mousePressEvent(QMouseEvent*)
{
    emit clicked(m_nIndex);
}

void CSubTabButton::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CSubTabButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

CSubTabWidget::CSubTabWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_pBar = new QLabel(this);
    m_pBar->setObjectName(QStringLiteral("SubCustomTabBar"));
    m_pBarLayout = new QHBoxLayout(m_pBar);
    m_pBarLayout->setContentsMargins(5, 0, 5, 0);
    m_pBarLayout->setSpacing(10);
    // The trailing stretch keeps the buttons packed to the left; AddTab inserts each one before
    // it.
    m_pBarLayout->addStretch();
    m_pHost = new QWidget(this);
    m_pStack = new QStackedLayout(m_pHost);
    column->addWidget(m_pBar);
    column->addWidget(m_pHost, 1);
}

CSubTabWidget::~CSubTabWidget() = default;

void CSubTabWidget::AddTab(const QString& title, QWidget* page)
{
    auto* button = new CSubTabButton(this);
    button->setObjectName(QStringLiteral("CustomTabBtn"));
    connect(button, qOverload<int>(&CSubTabButton::clicked), this,
            &CSubTabWidget::on_tabbar_clicked);
    button->SetText(title);
    const int index = m_buttons.size();
    button->SetTabIndex(index);
    m_pBarLayout->insertWidget(index, button);
    m_buttons.append(button);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->addWidget(page);
    // The newest tab becomes current without sendTabIndex, so after adding three tabs index 2 is
    // shown.
    SetCurrentTab(index);
}

void CSubTabWidget::on_tabbar_clicked(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // Sent before the switch: a directly connected slot still reads the previous tab from
    // CurrentIndex().
    emit sendTabIndex(index);
    SetCurrentTab(index);
}

void CSubTabWidget::SetCurrentTab(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        qDebug() << "CSubTabWidget::SetCurrentTab error!!!" << index;
        return;
    }
    m_nCurrent = index;
    m_pBar->show();
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->SetTabIndex(i);
        m_buttons[i]->show();
        m_buttons[i]->setChecked(i == index);
    }
    m_pStack->setCurrentIndex(index);
}

void CSubTabWidget::SetCurrentWidget(QWidget* page)
{
    if (!page || m_pStack->count() == 0)
        return;
    // A page that is not in the stack gives -1 and leaves the current tab alone.
    const int index = m_pStack->indexOf(page);
    if (index >= 0)
        SetCurrentTab(index);
}

QWidget* CSubTabWidget::TabWidget(int index) const
{
    if (index < 0 || index >= m_buttons.size())
        return nullptr;
    return m_pStack->widget(index);
}

// Deletes the pages as well as the buttons, so page pointers held by callers dangle afterwards.
void CSubTabWidget::RemoveAllTabs()
{
    for (CSubTabButton* b : qAsConst(m_buttons)) {
        m_pBarLayout->removeWidget(b);
        delete b;
    }
    m_buttons.clear();
    while (m_pStack->count() > 0) {
        // Removal shifts the remaining pages down, so the next one is again at 0.
        QWidget* w = m_pStack->widget(0);
        m_pStack->removeWidget(w);
        delete w;
    }
    m_nCurrent = -1;
}

void CSubTabWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass shows its style sheet background only when it draws PE_Widget
    // itself.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

#include "moc_sub_tab_widget.cpp"
