#include "frame/frame_title.h"

#include "frame/custom_tab_widget.h"
#include "frame/customer_service_dlg.h"
#include "frame/frame_types.h"
#include "frame/menu_wdt.h"
#include "service_manager.h"
#include "svc_beans_device.h"
#include "widgets/custom_btn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , m_pTabs(new CCustomTabWidget(this))
    , m_pMenuWdt(new MenuWdt(this))
    , m_pMax(new QPushButton(this))
    , m_pClose(new QPushButton(this))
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
    // Tool pictures come from the skin's registry and follow a skin change.
    auto makeTool = [this](const char* name, const QString& tip, int normal, int hover) {
        auto* b = new CustomTranPicBtn(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->SetPictures(normal, hover, normal);
        return b;
    };
    QPushButton* menuBtn = makeTool("menuBtn", tr("Menu"), 460, 467);
    QPushButton* changeBtn = makeTool("changeBtn", tr("Switch User"), 458, 464);
    QPushButton* lockBtn = makeTool("lockBtn", tr("Lock"), 456, 462);
    m_pService = makeTool("serviceBtn", tr("Customer Service"), 457, 463);
    // The drop-down hangs from the menu button as a popup window of its own.
    m_pMenuWdt->setParent(menuBtn, Qt::Popup | Qt::FramelessWindowHint
                                       | Qt::NoDropShadowWindowHint);
    m_pMenuWdt->setFixedSize(376, 398);
    auto* minBtn = new QPushButton(this);
    minBtn->setObjectName(QStringLiteral("FrameMin"));
    m_pMax->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pMax->setCheckable(true);
    m_pClose->setObjectName(QStringLiteral("FrameClose"));

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(menuBtn), static_cast<QWidget*>(changeBtn),
                       static_cast<QWidget*>(lockBtn), static_cast<QWidget*>(m_pService)})
        row->addWidget(w);
    row->addSpacing(10);
    row->addWidget(minBtn);
    row->addWidget(m_pMax);
    row->addWidget(m_pClose);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_pTabs);
    // The skin colours the strip through the title frame.
    auto* titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(titleFrame);
    auto* layout = new QHBoxLayout(titleFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logo);
    layout->addLayout(column, 1);

    connect(changeBtn, &QPushButton::clicked, this, &FrameTitle::switch_user);
    connect(lockBtn, &QPushButton::clicked, this, &FrameTitle::lock_user);
    connect(minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(m_pMax, &QPushButton::toggled, this, &FrameTitle::showMax);
    connect(m_pClose, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(menuBtn, &QPushButton::clicked, this, &FrameTitle::slotMenu);
    connect(m_pService, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    connect(logo, &QPushButton::clicked, this, [this] { emit homeBtn_clicked(PAGE_BTN_HOME); });
    RefreshMenus();
}

void FrameTitle::SetMaximized(bool on)
{
    const QSignalBlocker block(m_pMax);
    m_pMax->setChecked(on);
}

void FrameTitle::RefreshMenus()
{
    CDeviceVerInfo version;
    CServiceManager::GetInstance()->GetDevVersion(version);
    m_pService->setVisible(version.customerService != 0);
    m_pMenuWdt->Refresh();
}

void FrameTitle::slotMenu()
{
    // Right edge on the close button's right edge, just below it.
    const QPoint g = m_pClose->mapToGlobal(QPoint(0, 0));
    m_pMenuWdt->move(g.x() + m_pClose->width() - m_pMenuWdt->width(),
                     g.y() + m_pClose->height() + 6);
    m_pMenuWdt->show();
    m_pMenuWdt->raise();
}

void FrameTitle::custService_slots()
{
    CustomerServiceDlg dlg(nullptr);
    dlg.exec();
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
