#include "frame/maintabbutton.h"

#include "common/client_log.h"
#include "frame/custom_tab_widget.h"
#include "frame/module_btn.h"
#include "skin/style_sheet.h"
#include "ui_maintabbutton.h"

#include <QMouseEvent>
#include <QStyle>
#include <QtMath>

namespace {

// Style registry entries of the tab's middle part by state, and of its separator.
constexpr int kStyleNormal = 517;
constexpr int kStyleHover = 518;
constexpr int kStyleSelected = 519;
constexpr int kStyleSeparator = 520;

void setStyleOnce(QWidget* widget, const QString& style)
{
    // Setting an unchanged sheet would still re-polish the whole tab.
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

QPoint rounded(const QPointF& p)
{
    return QPoint(qFloor(p.x() + 0.5), qFloor(p.y() + 0.5));
}

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E page, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MainTabButton)
    , m_enPage(page)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainTabButton"));
    ui->setupUi(this);
    ui->btnClose->setObjectName(QStringLiteral("OneLevelClose"));
    ui->label->setObjectName(QStringLiteral("MainMenuLabel"));
    ui->btnClose->hide();
    ui->labelblank->show();
    ui->labelblank_2->hide();
    ui->right->show();
    connect(ui->btnClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
    ui->label->setText(ModuleBtn::GetPageTitle(page));
}

MainTabButton::~MainTabButton()
{
    delete ui;
}

QPushButton* MainTabButton::CloseButton() const
{
    return ui->btnClose;
}

int MainTabButton::GetState()
{
    if (!pContainer) {
        UiLog(4, "UI/maintabbutton", __LINE__, QStringLiteral("pContainer is null"));
        return StateNormal;
    }
    if (pContainer->GetCurrentPage() == m_enPage)
        return StateSelected;
    return m_bHover ? StateHover : StateNormal;
}

void MainTabButton::ApplyState(int state)
{
    StyleSheet* styles = StyleSheet::GetInstance();
    if (state == StateSelected) {
        ui->btnClose->setProperty("enState", QStringLiteral("normal"));
        setStyleOnce(ui->middle, styles->GetStyle(kStyleSelected));
    } else if (state == StateHover) {
        ui->btnClose->setProperty("enState", QStringLiteral("hover"));
        setStyleOnce(ui->middle, styles->GetStyle(kStyleHover));
    } else {
        setStyleOnce(ui->middle, styles->GetStyle(kStyleNormal));
    }
    ui->btnClose->style()->unpolish(ui->btnClose);
    ui->btnClose->style()->polish(ui->btnClose);
}

void MainTabButton::RefreshState()
{
    const int state = GetState();
    setStyleOnce(ui->right, StyleSheet::GetInstance()->GetStyle(kStyleSeparator));
    // The home tab never closes.
    const bool closable = m_bHover && m_enPage != TAB_PAGE_HOME;
    ui->btnClose->setVisible(closable);
    ui->labelblank->setVisible(!closable);
    if (state != m_nState)
        ApplyState(state);
    m_nState = state;
    resize(sizeHint());
}

void MainTabButton::RefreshStyle()
{
    // A new skin has new sheets under the same ids: apply them whatever state
    // was stored. A tab that is not shown has no bar and looks normal.
    setStyleOnce(ui->right, StyleSheet::GetInstance()->GetStyle(kStyleSeparator));
    ApplyState(pContainer ? GetState() : StateNormal);
}

void MainTabButton::SetLineVisible(bool visible)
{
    ui->right->setVisible(visible);
    ui->labelblank_2->setVisible(!visible);
}

bool MainTabButton::IsLineVisible() const
{
    return !ui->right->isHidden();
}

void MainTabButton::OnClose()
{
    emit closeClicked(m_enPage);
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    raise();
    m_pressPoint = rounded(event->localPos());
    emit clicked(m_enPage);
    emit sigRefreshLineVisible(m_enPage, false);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_enPage == TAB_PAGE_HOME)
        return;
    const QPoint p = rounded(event->localPos());
    move(x() + p.x() - m_pressPoint.x(), y());
    m_bDragging = true;
    if (p.y() < geometry().top() || p.y() > geometry().bottom()) {
        // The page leaves the row: no sideways move is reported after the drag.
        m_bDragging = false;
        emit drag_start(m_enPage);
    }
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    emit drag_completed(x() + rounded(event->localPos()).x());
}

void MainTabButton::enterEvent(QEvent*)
{
    m_bHover = true;
    RefreshState();
    if (m_nState != StateSelected)
        emit sigRefreshLineVisible(m_enPage, false);
}

void MainTabButton::leaveEvent(QEvent*)
{
    m_bHover = false;
    RefreshState();
    if (m_nState != StateSelected)
        emit sigRefreshLineVisible(m_enPage, true);
}

#include "moc_maintabbutton.cpp"
