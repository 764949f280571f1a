#include "frame/frame_title.h"

#include "frame/custom_tab_widget.h"
#include "frame/frame_types.h"
#include "frame/module_btn.h"
#include "frame/module_rights.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , m_pTabs(new CCustomTabWidget(this))
    , m_pModuleMenu(new QMenu(this))
    , m_pMax(new QPushButton(this))
{
    setObjectName(QStringLiteral("FrameTitle"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(60);

    auto* logo = new QPushButton(this);
    logo->setObjectName(QStringLiteral("mainBtn_3"));
    logo->setStyleSheet(QStringLiteral(
        "QPushButton{    background-image:url(res/custom/mainFrame_logo.png);    "
        "max-height:60px;    max-width:131px;    min-height:60px;    min-width:131px;    "
        "border:0px;}"));
    auto makeTool = [this](const char* name, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        return b;
    };
    QToolButton* menuBtn = makeTool("menuBtn", tr("Menu"));
    menuBtn->setMenu(m_pModuleMenu);
    menuBtn->setPopupMode(QToolButton::InstantPopup);
    QToolButton* changeBtn = makeTool("changeBtn", tr("Switch User"));
    QToolButton* lockBtn = makeTool("lockBtn", tr("Lock"));
    auto* minBtn = new QPushButton(this);
    minBtn->setObjectName(QStringLiteral("FrameMin"));
    m_pMax->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pMax->setCheckable(true);
    auto* closeBtn = new QPushButton(this);
    closeBtn->setObjectName(QStringLiteral("FrameClose"));

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(menuBtn), static_cast<QWidget*>(changeBtn),
                       static_cast<QWidget*>(lockBtn)})
        row->addWidget(w);
    row->addSpacing(10);
    row->addWidget(minBtn);
    row->addWidget(m_pMax);
    row->addWidget(closeBtn);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_pTabs);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logo);
    layout->addLayout(column, 1);

    connect(changeBtn, &QToolButton::clicked, this, &FrameTitle::switch_user);
    connect(lockBtn, &QToolButton::clicked, this, &FrameTitle::lock_user);
    connect(minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(m_pMax, &QPushButton::toggled, this, &FrameTitle::showMax);
    connect(closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(logo, &QPushButton::clicked, this, [this] { emit homeBtn_clicked(PAGE_BTN_HOME); });
}

void FrameTitle::SetMaximized(bool on)
{
    const QSignalBlocker block(m_pMax);
    m_pMax->setChecked(on);
}

void FrameTitle::RefreshMenus()
{
    m_pModuleMenu->clear();
    for (int b = 1; b < PAGE_BTN_COUNT; ++b) {
        // Screen control opens nothing from a button.
        if (b == PAGE_BTN_SCREEN_CONTROL || !ModuleRights::ButtonAllowed(b))
            continue;
        QAction* a = m_pModuleMenu->addAction(ModuleBtn::GetBtnName(b));
        connect(a, &QAction::triggered, this, [this, b] { emit homeBtn_clicked(b); });
    }
    m_pModuleMenu->addSeparator();
    QAction* exitAction = m_pModuleMenu->addAction(tr("Exit"));
    connect(exitAction, &QAction::triggered, this, &FrameTitle::exit_signal);
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pMax->toggle();
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = event->button() == Qt::LeftButton && !m_pMax->isChecked();
    m_dragOffset = event->globalPos() - window()->pos();
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPos() - m_dragOffset);
}
