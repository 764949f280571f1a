#include "wall/wall_ctrl_panel.h"

#include "common/service.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"

#include "service_manager.h"
#include "widgets/custom_btn.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

WallCtrlPanel::WallCtrlPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);

    auto* tabs = new QHBoxLayout;
    btnWndTab = new QPushButton(tr("Window"), this);
    btnWndTab->setObjectName(QStringLiteral("btnWndTab"));
    btnWndTab->setCheckable(true);
    btnWndTab->setChecked(true);
    btnLedTab = new QPushButton(tr("LED"), this);
    btnLedTab->setObjectName(QStringLiteral("btnLedTab"));
    btnLedTab->setCheckable(true);
    tabs->addWidget(btnWndTab);
    tabs->addWidget(btnLedTab);
    tabs->addStretch();
    outer->addLayout(tabs);

    pages = new QStackedWidget(this);
    auto* wndPage = new QWidget(pages);
    auto* wndRow = new QHBoxLayout(wndPage);
    wndRow->setContentsMargins(0, 0, 0, 0);
    btnSplitJoint = new CustomComBtn(wndPage);
    btnSplitJoint->setObjectName(QStringLiteral("btnSplitJoint"));
    btnSplitJoint->setText(tr("Splice Screens"));
    btnSortByPos = new CustomComBtn(wndPage);
    btnSortByPos->setObjectName(QStringLiteral("btnSortByPos"));
    btnSortByPos->setText(tr("Renumber Windows"));
    cbxLayout = new QComboBox(wndPage);
    cbxLayout->setObjectName(QStringLiteral("cbxLayout"));
    cbxLayout->setView(new QListView(cbxLayout));
    cbxLayout->addItem(tr("1 Pane"), 0);
    cbxLayout->addItem(tr("4 Panes"), 3);
    cbxLayout->addItem(tr("9 Panes"), 11);
    cbxLayout->addItem(tr("16 Panes"), 15);
    wndRow->addWidget(btnSplitJoint);
    wndRow->addWidget(btnSortByPos);
    wndRow->addWidget(new QLabel(tr("Window Split"), wndPage));
    wndRow->addWidget(cbxLayout);
    wndRow->addStretch();
    pages->addWidget(wndPage);
    ledPage = new QWidget(pages);
    auto* ledRow = new QHBoxLayout(ledPage);
    ledRow->addWidget(new QLabel(tr("LEDs of the wall are set in the wall operation."), ledPage));
    pages->addWidget(ledPage);
    m_planPage = new WallCtrlScenePlan(pages);
    m_planPage->setObjectName(QStringLiteral("oScenePlan"));
    pages->addWidget(m_planPage);
    outer->addWidget(pages);

    windowBar = new QFrame(this);
    windowBar->setObjectName(QStringLiteral("windowBar"));
    auto* barRow = new QHBoxLayout(windowBar);
    barRow->setContentsMargins(0, 0, 0, 0);
    labelPane = new QLabel(windowBar);
    labelPane->setObjectName(QStringLiteral("labelPane"));
    btnClearPane = new CustomComBtn(windowBar);
    btnClearPane->setObjectName(QStringLiteral("btnClearPane"));
    btnClearPane->setText(tr("Clear Pane"));
    barRow->addWidget(labelPane, 1);
    barRow->addWidget(btnClearPane);
    outer->addWidget(windowBar);

    connect(btnWndTab, &QPushButton::clicked, this, [this] {
        btnWndTab->setChecked(true);
        btnLedTab->setChecked(false);
        pages->setCurrentIndex(0);
    });
    connect(btnLedTab, &QPushButton::clicked, this, [this] {
        btnWndTab->setChecked(false);
        btnLedTab->setChecked(true);
        pages->setCurrentIndex(1);
    });
    connect(cbxLayout, QOverload<int>::of(&QComboBox::activated), this,
            &WallCtrlPanel::OnLayoutChosen);
    connect(btnClearPane, &QPushButton::clicked, this, &WallCtrlPanel::OnClearPane);
    setEnabled(false);
}

void WallCtrlPanel::SetScene(WallScene* scene)
{
    m_scene = scene;
    m_leds.clear();
    if (scene) {
        m_leds = scene->GetScene().listLed;
        m_capability = scene->Capability();
    }
    setEnabled(scene && scene->HasWall());
    SetCurPane(scene ? scene->GetCurPane() : nullptr);
}

void WallCtrlPanel::ShowScenePlan(WALL_ID wallId, const CPatrolPlanInfo* plan)
{
    m_planPage->SetWall(wallId);
    btnWndTab->setEnabled(!plan);
    btnLedTab->setEnabled(!plan);
    windowBar->setVisible(!plan);
    if (!plan) {
        if (pages->currentWidget() == m_planPage)
            btnWndTab->click();
        return;
    }
    m_planPage->ShowPlan(wallId, *plan);
    CVideoWallSceneInfo current;
    if (svc()->VideoWallGetCurSceneInfo(wallId, current) == 0)
        m_planPage->SetCurrentSceneName(QString::fromUtf8(current.strName.c_str()));
    pages->setCurrentWidget(m_planPage);
}

void WallCtrlPanel::HideLedTab()
{
    btnLedTab->hide();
    ledPage->hide();
    btnWndTab->click();
}

void WallCtrlPanel::HideWindowBar()
{
    windowBar->hide();
}

void WallCtrlPanel::SetCurPane(WallPane* pane)
{
    m_pane = pane;
    m_wndId = pane ? pane->WndId() : 0;
    labelPane->setText(pane ? pane->Text() : QString());
    btnClearPane->setEnabled(pane && pane->Channel() > 0);
    WallScreen* window = m_scene ? m_scene->GetCurWindow() : nullptr;
    cbxLayout->setEnabled(window != nullptr);
    if (window)
        cbxLayout->setCurrentIndex(cbxLayout->findData(window->Window().nLayout));
}

void WallCtrlPanel::OnLayoutChosen(int index)
{
    if (!m_scene)
        return;
    m_scene->SetCurWindowLayout(cbxLayout->itemData(index).toInt());
    SetCurPane(m_scene->GetCurPane());
}

void WallCtrlPanel::OnClearPane()
{
    if (!m_pane)
        return;
    m_pane->PlayLive(0, 0, 0);
    SetCurPane(m_pane);
}

#include "moc_wall_ctrl_panel.cpp"
